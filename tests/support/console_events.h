#pragma once

// The kit's pushers of the console's joystick 0 events, by their short names.
#include "kit/events.h"

using kit::PushAxis;
using kit::PushButton;
