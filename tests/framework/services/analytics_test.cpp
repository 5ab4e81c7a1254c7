/*
 * Starts three analytics services and the services manager, sends events through them and compares
 * what the local services recorded. Every event is flattened into one line of service, name and
 * parameters, so a single list checks content and order. Successful starts are added up across
 * repeated calls of Init, which is why the expected totals grow within a test.
 */
#include "framework/data/common/common_app_info_storage.h"
#include "framework/services/apps_flyer_manager.h"
#include "framework/services/firebase_manager.h"
#include "framework/services/flurry_manager.h"
#include "framework/services/services_manager.h"
#include "services_fixture.h"

namespace test {
namespace {

class Analytics : public ServicesTest {
protected:
    void Init() {
        // The device id is in place before the services start, and events are expected to carry it
        // as DeviceID=d1.
        CCommonAppInfoStorage::Inst().AppInfo().SetDeviceID("d1");
        // Adds 1 for a success and 0 for a failure; a full start adds 4.
        const auto count = [this](auto*, bool success) { successes_ += success; };
        CServicesManager::Inst().Init({count});
        CFlurryManager::Inst().Init({"key"}, {count});
        CFirebaseManager::Inst().Init({}, {count});
        CAppsFlyerManager::Inst().Init({"", "key"}, {count});
    }

    // The managers are separate classes, so the call has to be a generic lambda that compiles for
    // each of them.
    static void ForEachService(const auto& call) {
        call(CFlurryManager::Inst());
        call(CFirebaseManager::Inst());
        call(CAppsFlyerManager::Inst());
    }

    std::vector<std::string> Recorded() {
        // Sent events need time to reach the record, so reading it at once could miss some.
        Settle();
        std::vector<std::string> lines;
        for (const local::RecordedEvent& event : local::RecordedEvents()) {
            std::string& line = lines.emplace_back(event.service + " " + event.name);
            for (const auto& [key, value] : event.parameters) {
                line += " " + key + "=" + value;
            }
        }
        return lines;
    }

    int successes_ = 0;
};

TEST_F(Analytics, EventsCountFromTheReportOfInitAndNameTheDevice) {
    Init();
    // Sent before any start was reported, so these are dropped: no "early" appears in the list
    // below.
    ForEachService([](auto& service) { service.SendLog("early"); });
    Settle();
    EXPECT_EQ(successes_, 4);
    Init();
    // A second start of running services answers inside the call, with no settling: 4 + 4 = 8.
    EXPECT_EQ(successes_, 8);

    // The caller's Platform wins over the default one, and the caller's order is kept, with z
    // first. The event without parameters gets both defaults.
    ForEachService([](auto& service) { service.SendLog("play", {{"z", "1"}, {"Platform", "own"}}); });
    CFlurryManager::Inst().SendLog("bare");
    CFirebaseManager::Inst().SetCrashDatas({{"CountryCode", "KR"}});
    EXPECT_THAT(Recorded(), ElementsAre("sessions play z=1 Platform=own DeviceID=d1",
                                        "events play z=1 Platform=own DeviceID=d1",
                                        "attribution play z=1 Platform=own DeviceID=d1",
                                        "sessions bare DeviceID=d1 Platform=Google"));
    EXPECT_EQ(local::RecordedSetting("crashes", "CountryCode"), "KR");
    EXPECT_EQ(local::RecordedSetting("sessions", "data_sale_opt_out"), "on");
    EXPECT_EQ(local::RecordedSetting("usage", "collection"), "off");
}

TEST_F(Analytics, APurchaseIsReportedInEachServicesOwnForm) {
    Init();
    Settle();
    const engine::Product product{"coins", {}, "USD", "1.99", "Coins", true, true, "t7"};
    // The first service keeps the price as the text 1.99; the other two report it rounded to 2.
    ForEachService([&](auto& service) { service.SendPurchaseLog(product, 1); });
    EXPECT_THAT(
        Recorded(),
        ElementsAre(
            "sessions payment title=Coins product_id=coins quantity=1 price=1.99 currency=USD "
            "transaction_id=t7",
            "events purchase item_id=coins item_name=Coins currency=USD quantity=1 price=2 transaction_id=t7",
            "attribution af_purchase af_content_id=coins af_currency=USD af_quantity=1 af_revenue=2"));
}

TEST_F(Analytics, ACloudThatFailedToStartStaysSilentAndCanBeStartedAgain) {
    local::SetCondition(Service::kCloud, {Health::kFails});
    Init();
    Settle();
    // Only the cloud's start failed, so three of four count. The second Init adds four more,
    // making 7.
    EXPECT_EQ(successes_, 3);
    CFirebaseManager::Inst().SendLog("lost");
    EXPECT_THAT(Recorded(), IsEmpty());

    local::SetCondition(Service::kCloud, {});
    Init();
    Settle();
    EXPECT_EQ(successes_, 7);
}

}  // namespace
}  // namespace test
