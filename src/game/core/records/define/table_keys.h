// Keys of the string table (ST_KEY_) and of the value table (VT_KEY_).
#pragma once

namespace KDefine {

// Each constant is its key with a prefix in front: ST_KEY_QUIT_P_MSG holds "QUIT_P_MSG". A
// misspelt constant does not compile, but a misspelt text does and then names another key, so a
// key is renamed here and in the table together.
inline constexpr const char* ST_KEY_ID = "ID";
// The EDITOR_ keys are separate from the others: EDITOR_QUIT_P_MSG and QUIT_P_MSG are two entries,
// and rewording one leaves the other as it was.
inline constexpr const char* ST_KEY_EDITOR_QUIT_P_MSG = "EDITOR_QUIT_P_MSG";
inline constexpr const char* ST_KEY_EDITOR_REMOVE_LP_MSG = "EDITOR_REMOVE_LP_MSG";
inline constexpr const char* ST_KEY_EDITOR_REMOVE_SP_MSG = "EDITOR_REMOVE_SP_MSG";
inline constexpr const char* ST_KEY_EDITOR_REMOVE_CP_MSG = "EDITOR_REMOVE_CP_MSG";
inline constexpr const char* ST_KEY_QUIT_P_MSG = "QUIT_P_MSG";
inline constexpr const char* ST_KEY_UPDATE_P_MSG = "UPDATE_P_MSG";
inline constexpr const char* ST_KEY_LOAD_P_MSG = "LOAD_P_MSG";
inline constexpr const char* ST_KEY_SAVE_P_MSG = "SAVE_P_MSG";
// Services and privacy each have a title here and a button text below, while the EU entry is a
// title alone.
inline constexpr const char* ST_KEY_AGREE_P_SERVICES_TITLE = "AGREE_P_SERVICES_TITLE";
inline constexpr const char* ST_KEY_AGREE_P_PRIVACY_TITLE = "AGREE_P_PRIVACY_TITLE";
inline constexpr const char* ST_KEY_AGREE_P_EU_TITLE = "AGREE_P_EU_TITLE";
// The two-digit number is part of the key, so a further text needs a constant and a table entry of
// its own.
inline constexpr const char* ST_KEY_AGREE_P_DESC_TEXT_01 = "AGREE_P_DESC_TEXT_01";
inline constexpr const char* ST_KEY_AGREE_P_DESC_TEXT_02 = "AGREE_P_DESC_TEXT_02";
inline constexpr const char* ST_KEY_AGREE_P_SERVICES_BTN_TEXT = "AGREE_P_SERVICES_BTN_TEXT";
inline constexpr const char* ST_KEY_AGREE_P_PRIVACY_BTN_TEXT = "AGREE_P_PRIVACY_BTN_TEXT";
inline constexpr const char* ST_KEY_TRACKING_DP_TITLE = "TRACKING_DP_TITLE";
inline constexpr const char* ST_KEY_TRACKING_DP_MSG = "TRACKING_DP_MSG";
// Three numbered texts that go with TRACKING_DP_MSG, which has no number and is a separate entry.
inline constexpr const char* ST_KEY_TRACKING_DP_DESC_MSG_01 = "TRACKING_DP_DESC_MSG_01";
inline constexpr const char* ST_KEY_TRACKING_DP_DESC_MSG_02 = "TRACKING_DP_DESC_MSG_02";
inline constexpr const char* ST_KEY_TRACKING_DP_DESC_MSG_03 = "TRACKING_DP_DESC_MSG_03";
inline constexpr const char* ST_KEY_START_SM_LOADING_TEXT = "START_SM_LOADING_TEXT";

// From here to the restore messages, the keys come in pairs, success and then failure of the same
// action: login, logout, load, save, purchase and restore. An action added here needs both, or one
// of its outcomes has no text.
inline constexpr const char* ST_KEY_COMMON_LOGIN_SUCCESS_MSG = "COMMON_LOGIN_SUCCESS_MSG";
inline constexpr const char* ST_KEY_COMMON_LOGIN_FAIL_MSG = "COMMON_LOGIN_FAIL_MSG";
inline constexpr const char* ST_KEY_COMMON_LOGOUT_SUCCESS_MSG = "COMMON_LOGOUT_SUCCESS_MSG";
inline constexpr const char* ST_KEY_COMMON_LOGOUT_FAIL_MSG = "COMMON_LOGOUT_FAIL_MSG";
// This pair and the save pair below are other entries than LOAD_P_MSG and SAVE_P_MSG above.
inline constexpr const char* ST_KEY_COMMON_LOAD_SUCCESS_MSG = "COMMON_LOAD_SUCCESS_MSG";
inline constexpr const char* ST_KEY_COMMON_LOAD_FAIL_MSG = "COMMON_LOAD_FAIL_MSG";
inline constexpr const char* ST_KEY_COMMON_SAVE_SUCCESS_MSG = "COMMON_SAVE_SUCCESS_MSG";
inline constexpr const char* ST_KEY_COMMON_SAVE_FAIL_MSG = "COMMON_SAVE_FAIL_MSG";
inline constexpr const char* ST_KEY_COMMON_PURCHASE_SUCCESS_MSG = "COMMON_PURCHASE_SUCCESS_MSG";
inline constexpr const char* ST_KEY_COMMON_PURCHASE_FAIL_MSG = "COMMON_PURCHASE_FAIL_MSG";
inline constexpr const char* ST_KEY_COMMON_RESTORE_SUCCESS_MSG = "COMMON_RESTORE_SUCCESS_MSG";
inline constexpr const char* ST_KEY_COMMON_RESTORE_FAIL_MSG = "COMMON_RESTORE_FAIL_MSG";

// These keys name no popup or scene, so one entry can serve several places, and rewording it
// changes each place that looks it up.
inline constexpr const char* ST_KEY_COMMON_OK_TEXT = "COMMON_OK_TEXT";
inline constexpr const char* ST_KEY_COMMON_CANCEL_TEXT = "COMMON_CANCEL_TEXT";
inline constexpr const char* ST_KEY_COMMON_AGREE_TEXT = "COMMON_AGREE_TEXT";
inline constexpr const char* ST_KEY_COMMON_RESULT_TEXT = "COMMON_RESULT_TEXT";
inline constexpr const char* ST_KEY_COMMON_GET_TEXT = "COMMON_GET_TEXT";
inline constexpr const char* ST_KEY_COMMON_STORE_TEXT = "COMMON_STORE_TEXT";
inline constexpr const char* ST_KEY_COMMON_EVENT_TEXT = "COMMON_EVENT_TEXT";
inline constexpr const char* ST_KEY_COMMON_NEXT_TEXT = "COMMON_NEXT_TEXT";
inline constexpr const char* ST_KEY_COMMON_HOME_TEXT = "COMMON_HOME_TEXT";
inline constexpr const char* ST_KEY_COMMON_PLAY_TEXT = "COMMON_PLAY_TEXT";
inline constexpr const char* ST_KEY_COMMON_RETRY_TEXT = "COMMON_RETRY_TEXT";
inline constexpr const char* ST_KEY_COMMON_LEAVE_TEXT = "COMMON_LEAVE_TEXT";
inline constexpr const char* ST_KEY_COMMON_SYNC_TEXT = "COMMON_SYNC_TEXT";
inline constexpr const char* ST_KEY_COMMON_LOGIN_TEXT = "COMMON_LOGIN_TEXT";
// Apple and Facebook have their own login texts beside the plain one. The outcome messages above
// are not split by provider, so their wording has to fit either.
inline constexpr const char* ST_KEY_COMMON_APPLE_LOGIN_TEXT = "COMMON_APPLE_LOGIN_TEXT";
inline constexpr const char* ST_KEY_COMMON_FACEBOOK_LOGIN_TEXT = "COMMON_FACEBOOK_LOGIN_TEXT";
inline constexpr const char* ST_KEY_COMMON_LOGOUT_TEXT = "COMMON_LOGOUT_TEXT";
inline constexpr const char* ST_KEY_COMMON_DISCONNECT_TEXT = "COMMON_DISCONNECT_TEXT";
inline constexpr const char* ST_KEY_COMMON_LOAD_TEXT = "COMMON_LOAD_TEXT";
inline constexpr const char* ST_KEY_COMMON_SAVE_TEXT = "COMMON_SAVE_TEXT";
inline constexpr const char* ST_KEY_COMMON_CONTINUE_TEXT = "COMMON_CONTINUE_TEXT";
inline constexpr const char* ST_KEY_COMMON_NOTI_TEXT = "COMMON_NOTI_TEXT";
inline constexpr const char* ST_KEY_COMMON_REVIEW_TEXT = "COMMON_REVIEW_TEXT";
inline constexpr const char* ST_KEY_COMMON_SUPPORTS_TEXT = "COMMON_SUPPORTS_TEXT";
inline constexpr const char* ST_KEY_COMMON_BG_SND_TEXT = "COMMON_BG_SND_TEXT";
inline constexpr const char* ST_KEY_COMMON_FX_SNDS_TEXT = "COMMON_FX_SNDS_TEXT";
inline constexpr const char* ST_KEY_COMMON_WATCH_ADS_TEXT = "COMMON_WATCH_ADS_TEXT";
inline constexpr const char* ST_KEY_COMMON_RESTORE_PAYMENT_TEXT = "COMMON_RESTORE_PAYMENT_TEXT";
// The bare words for level, stage and chapter; the forms with a number or page are the _FMT keys
// below.
inline constexpr const char* ST_KEY_COMMON_LEVEL_TEXT = "COMMON_LEVEL_TEXT";
inline constexpr const char* ST_KEY_COMMON_STAGE_TEXT = "COMMON_STAGE_TEXT";
inline constexpr const char* ST_KEY_COMMON_CHAPTER_TEXT = "COMMON_CHAPTER_TEXT";

// A _FMT key stands for a text with placeholders, to be filled in before it is shown. The table's
// text and the arguments passed must agree, and the compiler checks neither, because the text is
// known only at run time.
inline constexpr const char* ST_KEY_COMMON_LEVEL_NUM_TEXT_FMT = "COMMON_LEVEL_NUM_TEXT_FMT";
inline constexpr const char* ST_KEY_COMMON_STAGE_NUM_TEXT_FMT = "COMMON_STAGE_NUM_TEXT_FMT";
inline constexpr const char* ST_KEY_COMMON_CHAPTER_NUM_TEXT_FMT = "COMMON_CHAPTER_NUM_TEXT_FMT";
// Number and page are separate formats for level, stage and chapter alike, which gives six entries
// that can be worded independently.
inline constexpr const char* ST_KEY_COMMON_LEVEL_PAGE_TEXT_FMT = "COMMON_LEVEL_PAGE_TEXT_FMT";
inline constexpr const char* ST_KEY_COMMON_STAGE_PAGE_TEXT_FMT = "COMMON_STAGE_PAGE_TEXT_FMT";
inline constexpr const char* ST_KEY_COMMON_CHAPTER_PAGE_TEXT_FMT = "COMMON_CHAPTER_PAGE_TEXT_FMT";

// From here on a key belongs to one popup or scene. STORE_P_TITLE and COMMON_STORE_TEXT are two
// entries, so the title can change without touching the shared word.
inline constexpr const char* ST_KEY_STORE_P_TITLE = "STORE_P_TITLE";
inline constexpr const char* ST_KEY_SETTINGS_P_TITLE = "SETTINGS_P_TITLE";
inline constexpr const char* ST_KEY_SYNC_P_TITLE = "SYNC_P_TITLE";
inline constexpr const char* ST_KEY_SYNC_P_LOGIN_MSG = "SYNC_P_LOGIN_MSG";
inline constexpr const char* ST_KEY_SYNC_P_LOGOUT_MSG = "SYNC_P_LOGOUT_MSG";
inline constexpr const char* ST_KEY_DAILY_MP_TITLE = "DAILY_MP_TITLE";
inline constexpr const char* ST_KEY_FREE_RP_TITLE = "FREE_RP_TITLE";
inline constexpr const char* ST_KEY_DAILY_RP_TITLE = "DAILY_RP_TITLE";
inline constexpr const char* ST_KEY_SALE_CP_TITLE = "SALE_CP_TITLE";
// Title and message are plain texts; of the three continue keys, just the time text is a format.
inline constexpr const char* ST_KEY_CONTINUE_P_TITLE = "CONTINUE_P_TITLE";
inline constexpr const char* ST_KEY_CONTINUE_P_MSG = "CONTINUE_P_MSG";
inline constexpr const char* ST_KEY_CONTINUE_P_TIME_TEXT_FMT = "CONTINUE_P_TIME_TEXT_FMT";
inline constexpr const char* ST_KEY_RESULT_P_TITLE = "RESULT_P_TITLE";
inline constexpr const char* ST_KEY_RESULT_P_MSG_TEXT_FMT = "RESULT_P_MSG_TEXT_FMT";
// These three formats follow the play scene's MoveTimesText, BestTimesText and ProgressText
// objects by name and order.
inline constexpr const char* ST_KEY_GAME_SM_MOVE_TIMES_TEXT_FMT = "GAME_SM_MOVE_TIMES_TEXT_FMT";
inline constexpr const char* ST_KEY_GAME_SM_BEST_TIMES_TEXT_FMT = "GAME_SM_BEST_TIMES_TEXT_FMT";
inline constexpr const char* ST_KEY_GAME_SM_PROGRESS_TEXT_FMT = "GAME_SM_PROGRESS_TEXT_FMT";

// Both tables' keys are of type const char*, so the compiler does not notice a VT_KEY_ constant
// passed to the string table; the prefix is what tells them apart.
inline constexpr const char* VT_KEY_DELAY_ADS = "DELAY_ADS";
inline constexpr const char* VT_KEY_DELTA_T_ADS = "DELTA_T_ADS";
// Extra time and extra price are two entries, so either can be tuned without the other.
inline constexpr const char* VT_KEY_CONTINUE_TIMES_EXTRA_TIME = "CONTINUE_TIMES_EXTRA_TIME";
inline constexpr const char* VT_KEY_CONTINUE_TIMES_EXTRA_PRICE = "CONTINUE_TIMES_EXTRA_PRICE";

}  // namespace KDefine
