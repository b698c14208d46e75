/*
 * Checks when the dialog for buying props offers an ad, and which price and ad counter belong to a
 * prop. Each case sets the daily allowance in cf_const and the ads left in DB::User, then asks
 * BuyPropDialog's static functions, so no dialog is opened.
 */
#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "game/home/buy_prop_dialog.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using home::BuyPropDialog;

class BuyPropTest : public DataTest {};

TEST_F(BuyPropTest, OffersAnAdByTheDaysAllowanceOfEachProp) {
    struct Case {
        const char* name;
        PropID prop;
        int dailyAds;
        int left;
        bool offered;
    };
    for (const Case& c : {
             Case{"no limit shows even when none are left", PropID::Hint, -1, -4, true},
             Case{"the hint follows what is left, whatever the table says", PropID::Hint, 0, 2, true},
             Case{"a hint with none left", PropID::Hint, 3, 0, false},
             Case{"no ads for the freeze", PropID::Freeze, 0, 2, false},
             Case{"the freeze with some left", PropID::Freeze, 3, 1, true},
             Case{"extra time goes by the freeze", PropID::ExtraTime, 3, 1, true},
         }) {
        // The prop not under test gets an allowance of 3 with 0 left, so an offer expected for the
        // freeze or extra time fails if the hint's numbers are read by mistake.
        cf_const::hintAdNum = c.prop == PropID::Hint ? c.dailyAds : 3;
        cf_const::freezeAdNum = c.prop == PropID::Hint ? 3 : c.dailyAds;
        DB::User->SurHintAdNum = c.prop == PropID::Hint ? c.left : 0;
        DB::User->SurFreezeAdNum = c.prop == PropID::Hint ? 0 : c.left;
        EXPECT_EQ(BuyPropDialog::AdOffered(c.prop), c.offered) << c.name;
    }
    cf_const::freezeNeedGold = 80;
    cf_const::magnetNeedGold = 120;
    EXPECT_EQ(BuyPropDialog::TermsOf(PropID::ExtraTime).price, 80);
    EXPECT_EQ(BuyPropDialog::TermsOf(PropID::Magnet).price, 120);
    // The terms point at the player's own counter rather than a copy of its value.
    EXPECT_EQ(BuyPropDialog::TermsOf(PropID::Magnet).remaining, &DB::User->SurMagnetAdNum);
}

}  // namespace
}  // namespace zindora::test
