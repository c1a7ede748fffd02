#pragma once

// The game's own node actions, for code that builds several kinds (skeleton key frames).
#include "QvSkew.h"
#include "QvToOpacity.h"
#include "QvToRotation.h"
#include "QvToScale.h"
#include "QvToSkew.h"
#include "QvToTint.h"
#include "ToImage.h"
