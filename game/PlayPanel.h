#pragma once

#include "game/BasePanel.h"

// The play screen: one game from question 1 to a win or a loss.
class PlayPanel : public BasePanel {};
