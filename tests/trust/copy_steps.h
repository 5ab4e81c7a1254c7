// What the kill tests of the cloud copy share: a player signed in whose copy holds 37 coins, launches that
// die, and the player's Load.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/paths.h"

namespace trust {

inline constexpr double kStep = 0.05;

void Do(drive::Driver& driver, const std::vector<std::string>& lines);

// Seconds since the launch, on the clock that a popup does not stop.
double Seconds();

// A player signed in, whose copy holds 37 coins.
void SaveCopyOf37Coins(const test::TempDir& folder);

void Copy(const test::TempDir& from, const test::TempDir& to);

// Runs `work` in a launch, and kills it.
void Kill(const test::TempDir& folder, const std::function<void(drive::Driver&)>& work);

// From the title to the Load's question.
void OpenLoad(drive::Driver& driver);

// From the tap on the question's OK to the message that the progress has been loaded, however late the cloud
// answers (up to the driver's patience), and from its OK to the title that it reloads.
void AwaitLoad(drive::Driver& driver);
void CloseLoad(drive::Driver& driver);

// The player bought Coins A on the store page: with 37 coins, they make 537.
void BuyCoinsA(drive::Driver& driver);

// The state that a launch leaves once every late answer has come: the title shows 537 coins, the node holds
// them, and the player paid once.
void Expect537(drive::Driver& driver);

// The next launch, once it has had time to pay what it owes: the node holds the purchase, and a Load of it
// brings 537 coins to the title.
void ExpectCopyOf537(const test::TempDir& folder);

}  // namespace trust
