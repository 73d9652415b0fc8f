#pragma once

#include "game/BasePanel.h"

// The play screen's pause panel.
class SettingPanel : public BasePanel {};
