// How levels, stages and chapters are played and classed. Level files and tables store the values.
// A kinds value is type x 10,000,000 + sub-type x 10,000 + index.
#pragma once

enum class EPlayMode : int { NONE = -1, NORM, TUTORIAL, TEST, MAX_VAL };

enum class ELevelMode : int { NONE = -1, EASY, NORM, HARD, MAX_VAL };

enum class ELevelType : int { NONE = -1, NORM, TUTORIAL, MAX_VAL };

enum class ELevelKinds : int {
    NONE = -1,
    NORM_TIME_LIMIT,
    TUTORIAL_SAMPLE = 10'000'000,
    MAX_VAL,
};

enum class EStageType : int { NONE = -1, NORM, MAX_VAL };

enum class EStageKinds : int {
    NONE = -1,
    NORM,
    NORM_STAGE = NORM,
    NORM_A,
    NORM_B,
    NORM_C,
    NORM_D,
    NORM_MAX_VAL,
    MAX_VAL,
};

enum class EChapterType : int { NONE = -1, NORM, MAX_VAL };

enum class EChapterKinds : int { NONE = -1, NORM_SAMPLE, MAX_VAL };

enum class ETargetType : int { NONE = -1, NORM, SCORE, MAX_VAL };

enum class ETargetKinds : int {
    NONE = -1,
    NORM_TARGET,
    SCORE_STARS = 10'000'000,
    MAX_VAL,
};

enum class ETutorialType : int { NONE = -1, PLAY, HELP, MAX_VAL };

enum class ETutorialKinds : int { NONE = -1, MAX_VAL };
