// Damaged promotion lists: no data, or the entries that still read; every pick over them answers
// an entry of the list or none, never a crash.
#include "engine/Mutations.h"
#include "engine/core/Log.h"
#include "services/ServicesFixture.h"
#include "services/promotion/PromotionControl.h"
#include "storage/device/EngineUtil.h"

namespace PromotionControl = Tavik::PromotionControl;

namespace {

class MutatedPromotionListTest : public ServicesTest {
protected:
    MutatedPromotionListTest() { engine::Log::SetEcho(false); }
};

TEST_F(MutatedPromotionListTest, ADamagedListHasNoDataOrTheEntriesThatRead) {
    Tavik::EngineUtil::SetApplicationInfo({"com.example.gorpy", "Gorpy", "1.0"});
    // The undamaged list mixes a weight given as a number, one given as text, an entry for this
    // app itself and the largest 32-bit weight.
    const std::string valid =
        R"({"p":[{"a":"com.example.one","i":"one","n":"One","w":3,"c":"http://x/one.mp4","r":1,"e":"x"},)"
        R"({"a":"com.example.two","i":"two","n":"Two","w":"2","r":2},{"a":"com.example.gorpy","i":"self"},)"
        R"({"a":"com.example.three","i":"three","w":2147483647}],"v":1})";
    Mutator mutate(81, {"{", "}", "[", "]", "\"", ",", ":", "null", "true", "-1", "2147483647", "1e999",
                        "\"w\":", "\"p\":", "\\u0000", "\\ud800", "\xff"});
    int withData = 0;
    for (int i = 0, n = Mutator::Count(3000); i < n; ++i) {
        // The parsed list is shared state, so a failed parse must not leave the entries of an
        // earlier round showing as data.
        const bool has = PromotionControl::Parse(mutate(valid));
        EXPECT_EQ(has, PromotionControl::hasData());
        withData += has;
        for (bool notInstalled : {false, true}) {
            if (const auto picked = PromotionControl::Get(notInstalled)) {
                // An entry that can be picked must also be found again by its own id.
                EXPECT_TRUE(PromotionControl::Get(picked->appId).has_value());
            }
        }
        for (const auto& info : PromotionControl::infos())
            EXPECT_GE(info.weight, 1);
        PromotionControl::GetAll(Tavik::PromotionReward::Click);
        PromotionControl::GetAll(true);
        PromotionControl::GetNotInstalled();
    }
    // Without this the test would also pass if no damaged list were ever accepted.
    EXPECT_GT(withData, 0);
}

}  // namespace
