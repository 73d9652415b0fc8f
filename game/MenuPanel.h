#pragma once

#include "game/BasePanel.h"

// The main menu between games.
class MenuPanel : public BasePanel {};
