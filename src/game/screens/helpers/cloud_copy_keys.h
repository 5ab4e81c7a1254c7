// The names that the cloud copy, and what the phone keeps of it, are written with.
#pragma once

namespace KDefine {

// The copy's members: its four records, then who saved it and when, and the purchases that it holds.
inline constexpr const char* G_KEY_COPY_USER_INFO = "UserInfo";
inline constexpr const char* G_KEY_COPY_GAME_INFO = "GameInfo";
inline constexpr const char* G_KEY_COPY_COMMON_APP_INFO = "CommonAppInfo";
inline constexpr const char* G_KEY_COPY_COMMON_USER_INFO = "CommonUserInfo";
inline constexpr const char* G_KEY_COPY_SAVE_DEVICE_ID = "SaveDeviceID";
inline constexpr const char* G_KEY_COPY_SAVE_TIME = "SaveTime";
inline constexpr const char* G_KEY_COPY_PURCHASES = "Purchases";

// What the phone notes in the player record names the phone, by its DeviceID: an earlier build's Load took
// the copy's player record whole, notes and all, onto another phone.
inline constexpr const char* G_KEY_NOTE_PHONE = "Phone";

// A purchase that a copy is owed, in the player record: the account that it is owed to, the product and the
// purchase's name.
inline constexpr const char* G_KEY_OWED_ACCOUNT = "Account";
inline constexpr const char* G_KEY_OWED_PRODUCT = "Product";
inline constexpr const char* G_KEY_OWED_PURCHASE = "Purchase";

// The copy that the records come from, in the player record: its account, and its digest with those of the
// copies sent since.
inline constexpr const char* G_KEY_SOURCE_ACCOUNT = "Account";
inline constexpr const char* G_KEY_SOURCE_COPIES = "Copies";

// What an earlier build kept: an account's count of owed purchases, and the account of the copy that it
// loaded beside that copy's SaveDeviceID and SaveTime.
inline constexpr const char* G_KEY_EARLIER_ACCOUNT = "Account";
inline constexpr const char* G_KEY_EARLIER_PURCHASES = "Purchases";

}  // namespace KDefine
