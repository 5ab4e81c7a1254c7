// How levels, stages and chapters are played and classed. Level files and tables store the values.
// A kinds value is type x 10,000,000 + sub-type x 10,000 + index.
#pragma once

#include "foundation/enums.h"

NAMED_ENUM(EPlayMode, NONE = -1, NORM, TUTORIAL, TEST, MAX_VAL);

NAMED_ENUM(ELevelMode, NONE = -1, EASY, NORM, HARD, MAX_VAL);

NAMED_ENUM(ELevelType, NONE = -1, NORM, TUTORIAL, MAX_VAL);

NAMED_ENUM(ELevelKinds, NONE = -1, NORM_TIME_LIMIT, TUTORIAL_SAMPLE = 10'000'000, MAX_VAL);

NAMED_ENUM(EStageType, NONE = -1, NORM, MAX_VAL);

NAMED_ENUM(EStageKinds, NONE = -1, NORM, NORM_STAGE = 0, NORM_A, NORM_B, NORM_C, NORM_D, NORM_MAX_VAL,
           MAX_VAL);

NAMED_ENUM(EChapterType, NONE = -1, NORM, MAX_VAL);

NAMED_ENUM(EChapterKinds, NONE = -1, NORM_SAMPLE, MAX_VAL);

enum class ETargetType : int { NONE = -1, NORM, SCORE, MAX_VAL };

enum class ETargetKinds : int {
    NONE = -1,
    NORM_TARGET,
    SCORE_STARS = 10'000'000,
    MAX_VAL,
};

NAMED_ENUM(ETutorialType, NONE = -1, PLAY, HELP, MAX_VAL);

NAMED_ENUM(ETutorialKinds, NONE = -1, MAX_VAL);
