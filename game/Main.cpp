#include "engine/app/App.h"

int main(int argc, char** argv) { return engine::App::Main(argc, argv, {}); }
