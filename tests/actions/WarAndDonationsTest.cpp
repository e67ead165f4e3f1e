// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionFixture.h"
#include "actions/Launchers.h"
#include "resources/DonationIds.h"
#include "resources/WarIds.h"

namespace marvola {
namespace {

using namespace ids;
using namespace ids::war;
using testing::ActionTest;

// Drives the war dialog, the war menu and the donations dialog through scripted steps and checks
// the troops and money they move. Entries pass through two stages in the war dialog: a typed
// amount counts only after kTakeEntry has put it on a label, and the labels change state only when
// kGoToWar is clicked. Donations take effect at each click on kDonate while the dialog stays open.
// As one queue serves all dialogs, a script can run on from the menu into the dialogs it opens and
// back.
constexpr int kField = ids::keypad::kAmountField;
constexpr const char* kPeaceRefusal = "In Rom herscht Frieden, deswegen können Sie auch keine "
                                      "Soldaten und Reiter in einen Krieg schicken.";

class GoingToWar : public ActionTest {
  protected:
    // The 5 soldiers already at war show whether later ones are added or replace them. An enemy
    // name means war; a test that wants peace resets it.
    void SetUp() override {
        state.soldiers = 100;
        state.riders = 30;
        state.soldiersAtWar = 5;
        state.enemyName = "Kimbern, Teutonen und Jugurtha von Mauretanien.";
    }
};

// An entry is cut to the troops at home (150 becomes 100), loses its sign (-20 becomes 20) and
// replaces the earlier one on its label (99 after 100). Before a radio is chosen the entry counts
// for the soldiers. The 7 typed before the change of radio was never taken, so the riders stay at
// 20.
TEST_F(GoingToWar, TheLabelsCollectTheEntriesUntilTheTroopsLeave) {
    ui.in(kName)
        .expect(kHeadline, "Rom führt Krieg gegen Kimbern, Teutonen und Jugurtha von Mauretanien.")
        .expect(kQuestion, "Wieviele Soldaten ?")
        .expectChecked(kSoldiersRadio, false)
        .expect(kField, "")
        .type(kField, "150")
        .click(kTakeEntry)
        .expect(kSoldiersLabel, "100")
        .expect(kField, "0")
        .type(kField, "99")
        .click(kTakeEntry)
        .expect(kSoldiersLabel, "99")
        .click(kRidersRadio)
        .expect(kQuestion, "Wieviele Reiter?")
        .type(kField, "-20")
        .click(kTakeEntry)
        .expect(kRidersLabel, "20")
        .expect(kSoldiersLabel, "99")
        .click(keypad::kDigit7)
        .click(kSoldiersRadio)
        .expect(kQuestion, "Wieviele Soldaten?")
        .expect(kField, "0")
        .expect(kRidersLabel, "20")
        .click(kGoToWar);
    runWarDialog(ctx);
    // The labels read 99 and 20 at the end: 100 - 99 = 1 soldier stays and 5 + 99 = 104 are at
    // war, while 30 - 20 = 10 riders stay.
    EXPECT_EQ(state.soldiers, 1);
    EXPECT_EQ(state.soldiersAtWar, 104);
    EXPECT_EQ(state.riders, 10);
    EXPECT_EQ(state.ridersAtWar, 20);
}

TEST_F(GoingToWar, AllOkAndWarSendEveryone) {
    ui.click(kAllTroops)
        .expect(kField, "100")
        .click(kTakeEntry)
        .click(kRidersRadio)
        .click(kAllTroops)
        .expect(kField, "30")
        .click(kTakeEntry)
        .click(kGoToWar);
    runWarDialog(ctx);
    EXPECT_EQ(state.soldiers, 0);
    EXPECT_EQ(state.soldiersAtWar, 105);
    EXPECT_EQ(state.riders, 0);
    EXPECT_EQ(state.ridersAtWar, 30);
}

TEST_F(GoingToWar, NobodyLeavesWithoutOkOrThroughBackOrClose) {
    // The 50 is only in the field here, not on the label, so nobody is sent although the dialog
    // ends.
    ui.type(kField, "50").click(kGoToWar);
    runWarDialog(ctx);
    ui.type(kField, "50").click(kTakeEntry).click(kBack);
    runWarDialog(ctx);
    ui.type(kField, "50").click(kTakeEntry).close();
    runWarDialog(ctx);
    EXPECT_EQ(state.soldiers, 100);
    EXPECT_EQ(state.soldiersAtWar, 5);
}

// Entries are still taken onto the label in peace. Only kGoToWar is refused, and it leaves the
// dialog open, so the script needs Back to end it.
TEST_F(GoingToWar, InPeaceOnlyTheHeadlineAnswers) {
    state.enemyName.reset();
    ui.expect(kHeadline, "In Rom herrscht Frieden")
        .type(kField, "40")
        .click(kTakeEntry)
        .expect(kSoldiersLabel, "40")
        .click(kGoToWar)
        .expect(kHeadline, kPeaceRefusal)
        .click(kBack);
    runWarDialog(ctx);
    EXPECT_EQ(state.soldiers, 100);
    EXPECT_EQ(state.soldiersAtWar, 5);
}

// The entry of 10 is cut to the 0 soldiers at home, and going to war with it ends the dialog
// without moving anyone.
TEST_F(GoingToWar, WithNobodyAtHomeTheLabelShowsZero) {
    state.soldiers = 0;
    ui.type(kField, "10").click(kTakeEntry).expect(kSoldiersLabel, "0").click(kGoToWar);
    runWarDialog(ctx);
    EXPECT_EQ(state.soldiersAtWar, 5);
}

TEST_F(GoingToWar, TheWarMenuLoopsAndRefreshesAfterEveryDialog) {
    // Exactly the price of the 4 soldiers bought below, so the money ends at 0.
    state.money = 1000;
    ui.in(war_menu::kName)
        .click(war_menu::kSoldiers)
        .in(soldiers_deal::kName)
        .type(kField, "4")
        .click(deal::kBuy)
        .close()
        .in(war_menu::kName)
        .click(war_menu::kRiders)
        .in(riders_deal::kName)
        .click(keypad::kBack)
        .click(war_menu::kGoToWar)
        .in(kName)
        .click(kBack)
        .close(); // the menu closed through the window system ends it
    runWarMenu(ctx);
    EXPECT_EQ(state.soldiers, 104);
    EXPECT_EQ(state.money, 0);
    // The menu is passed four times, for three choices and the closing, with one refresh for each.
    EXPECT_EQ(refreshes, 4 + 1); // and at the hiring, its dialog still open

    ui.click(war_menu::kBack);
    runWarMenu(ctx);
    // Leaving by Back at once is one more pass: 5 + 1.
    EXPECT_EQ(refreshes, 6);
}

class Giving : public ActionTest {
  protected:
    void SetUp() override { state.money = 5000; }
};

TEST_F(Giving, GiftsLeaveTheMoneyForTheirRecipient) {
    // Not zero, so that the gift of 50 must be added to it: 7 + 50 = 57. The money goes from 5000
    // to 3000 and then to 2950, as the refused 4000 costs nothing.
    state.buildingDonations = 7;
    ui.in(donations::kName)
        .expect(kField, "")
        .click(donations::kNobilityRadio)
        .type(kField, "2000")
        .click(donations::kDonate)
        .expect(kField, "0")
        .type(kField, "4000") // more than is left: refused without a word
        .click(donations::kDonate)
        .expect(kField, "0")
        .click(donations::kBuildingsRadio)
        .click(keypad::kDigit5)
        .click(keypad::kDigit0)
        .click(donations::kDonate)
        .close();
    runDonations(ctx);
    EXPECT_EQ(state.money, 2950);
    EXPECT_EQ(state.nobleBribes, 2000);
    EXPECT_EQ(state.buildingDonations, 57);
    EXPECT_EQ(state.clientDonations, 0);
    EXPECT_EQ(refreshes, 1 + 2); // and at each of the 2 gifts
}

// The 100 has no recipient yet and the -100 is not positive, so neither moves any money. The
// refusals leave the dialog open, and Back ends it.
TEST_F(Giving, NothingWithoutRecipientOrForANonPositiveGift) {
    ui.type(kField, "100")
        .click(donations::kDonate)
        .click(donations::kClientsRadio)
        .type(kField, "-100")
        .click(donations::kDonate)
        .click(keypad::kBack);
    runDonations(ctx);
    EXPECT_EQ(state.money, 5000);
    EXPECT_EQ(state.clientDonations, 0);
}

TEST_F(Giving, AllTheMoneyAsFarAsNineCharactersReach) {
    ui.click(donations::kClientsRadio)
        .click(keypad::kAll)
        .expect(kField, "5000")
        .click(donations::kDonate)
        .click(keypad::kBack);
    runDonations(ctx);
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(state.clientDonations, 5000);

    // Ten digits: the field shows them all, but the gift is read from the first nine, 123456789.
    // So 1111111101 stays, and the clients' 5000 from the first run grows by the gift.
    state.money = 1234567890;
    ui.click(donations::kClientsRadio)
        .click(keypad::kAll)
        .expect(kField, "1234567890")
        .click(donations::kDonate)
        .click(keypad::kBack);
    runDonations(ctx);
    EXPECT_EQ(state.money, 1234567890 - 123456789);
    EXPECT_EQ(state.clientDonations, 5000 + 123456789);

    // A debt is copied into the field with its sign and then refused like any gift that is not
    // positive.
    state.money = -10;
    ui.click(donations::kClientsRadio)
        .click(keypad::kAll)
        .expect(kField, "-10")
        .click(donations::kDonate)
        .click(keypad::kBack);
    runDonations(ctx);
    EXPECT_EQ(state.money, -10);
}

} // namespace
} // namespace marvola
