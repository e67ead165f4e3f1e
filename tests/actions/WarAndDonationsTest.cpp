#include "ActionFixture.h"
#include "actions/Launchers.h"

namespace marvola {
namespace {

using testing::ActionTest;

constexpr int kField = 1107;
constexpr int kHeadline = 800;
constexpr int kSoldiersLabel = 700;
constexpr int kRidersLabel = 701;
constexpr int kGoToWar = 10;
constexpr const char* kPeaceRefusal = "In Rom herscht Frieden, deswegen können Sie auch keine "
                                      "Soldaten und Reiter in einen Krieg schicken.";

class GoingToWar : public ActionTest {
  protected:
    void SetUp() override {
        state.soldiers = 100;
        state.riders = 30;
        state.soldiersAtWar = 5;
        state.enemyName = "Kimbern, Teutonen und Jugurtha von Mauretanien.";
    }
};

TEST_F(GoingToWar, TheLabelsCollectTheEntriesUntilTheTroopsLeave) {
    ui.in("KRIEGFUEHREN")
        .expect(kHeadline, "Rom führt Krieg gegen Kimbern, Teutonen und Jugurtha von Mauretanien.")
        .expect(703, "Wieviele Soldaten ?")
        .expectChecked(13, false)
        .expect(kField, "")
        .type(kField, "150")
        .click(15)
        .expect(kSoldiersLabel, "100")
        .expect(kField, "0")
        .type(kField, "99")
        .click(15)
        .expect(kSoldiersLabel, "99")
        .click(14)
        .expect(703, "Wieviele Reiter?")
        .type(kField, "-20")
        .click(15)
        .expect(kRidersLabel, "20")
        .expect(kSoldiersLabel, "99")
        .click('7')
        .click(13)
        .expect(703, "Wieviele Soldaten?")
        .expect(kField, "0")
        .expect(kRidersLabel, "20")
        .click(kGoToWar);
    runWarDialog(ctx);
    EXPECT_EQ(state.soldiers, 1);
    EXPECT_EQ(state.soldiersAtWar, 104);
    EXPECT_EQ(state.riders, 10);
    EXPECT_EQ(state.ridersAtWar, 20);
}

TEST_F(GoingToWar, AllOkAndWarSendEveryone) {
    ui.click(12)
        .expect(kField, "100")
        .click(15)
        .click(14)
        .click(12)
        .expect(kField, "30")
        .click(15)
        .click(kGoToWar);
    runWarDialog(ctx);
    EXPECT_EQ(state.soldiers, 0);
    EXPECT_EQ(state.soldiersAtWar, 105);
    EXPECT_EQ(state.riders, 0);
    EXPECT_EQ(state.ridersAtWar, 30);
}

TEST_F(GoingToWar, NobodyLeavesWithoutOkOrThroughBackOrClose) {
    ui.type(kField, "50").click(kGoToWar);
    runWarDialog(ctx);
    ui.type(kField, "50").click(15).click(11);
    runWarDialog(ctx);
    ui.type(kField, "50").click(15).close();
    runWarDialog(ctx);
    EXPECT_EQ(state.soldiers, 100);
    EXPECT_EQ(state.soldiersAtWar, 5);
}

TEST_F(GoingToWar, InPeaceOnlyTheHeadlineAnswers) {
    state.enemyName.reset();
    ui.expect(kHeadline, "In Rom herrscht Frieden")
        .type(kField, "40")
        .click(15)
        .expect(kSoldiersLabel, "40")
        .click(kGoToWar)
        .expect(kHeadline, kPeaceRefusal)
        .click(11);
    runWarDialog(ctx);
    EXPECT_EQ(state.soldiers, 100);
    EXPECT_EQ(state.soldiersAtWar, 5);
}

TEST_F(GoingToWar, WithNobodyAtHomeTheLabelShowsZero) {
    state.soldiers = 0;
    ui.type(kField, "10").click(15).expect(kSoldiersLabel, "0").click(kGoToWar);
    runWarDialog(ctx);
    EXPECT_EQ(state.soldiersAtWar, 5);
}

TEST_F(GoingToWar, TheWarMenuLoopsAndRefreshesAfterEveryDialog) {
    state.money = 1000;
    ui.in("KRIEG")
        .click(701)
        .in("SOLDATENKAUF")
        .type(kField, "4")
        .click(1101)
        .close()
        .in("KRIEG")
        .click(702)
        .in("REITERKAUF")
        .click(1102)
        .click(703)
        .in("KRIEGFUEHREN")
        .click(11)
        .close(); // the menu closed through the window system ends it
    runWarMenu(ctx);
    EXPECT_EQ(state.soldiers, 104);
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(refreshes, 4);

    ui.click(704);
    runWarMenu(ctx);
    EXPECT_EQ(refreshes, 5);
}

class Giving : public ActionTest {
  protected:
    void SetUp() override { state.money = 5000; }
};

TEST_F(Giving, GiftsLeaveTheMoneyForTheirRecipient) {
    state.buildingDonations = 7;
    ui.in("ABGABEN")
        .expect(kField, "")
        .click(105)
        .type(kField, "2000")
        .click(1101)
        .expect(kField, "0")
        .type(kField, "4000") // more than is left: refused without a word
        .click(1101)
        .expect(kField, "0")
        .click(104)
        .click('5')
        .click('0')
        .click(1101)
        .close();
    runDonations(ctx);
    EXPECT_EQ(state.money, 2950);
    EXPECT_EQ(state.nobleBribes, 2000);
    EXPECT_EQ(state.buildingDonations, 57);
    EXPECT_EQ(state.clientDonations, 0);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Giving, NothingWithoutRecipientOrForANonPositiveGift) {
    ui.type(kField, "100").click(1101).click(103).type(kField, "-100").click(1101).click(1102);
    runDonations(ctx);
    EXPECT_EQ(state.money, 5000);
    EXPECT_EQ(state.clientDonations, 0);
}

TEST_F(Giving, AllTheMoneyAsFarAsNineCharactersReach) {
    ui.click(103).click(10).expect(kField, "5000").click(1101).click(1102);
    runDonations(ctx);
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(state.clientDonations, 5000);

    state.money = 1234567890;
    ui.click(103).click(10).expect(kField, "1234567890").click(1101).click(1102);
    runDonations(ctx);
    EXPECT_EQ(state.money, 1234567890 - 123456789);
    EXPECT_EQ(state.clientDonations, 5000 + 123456789);

    state.money = -10;
    ui.click(103).click(10).expect(kField, "-10").click(1101).click(1102);
    runDonations(ctx);
    EXPECT_EQ(state.money, -10);
}

} // namespace
} // namespace marvola
