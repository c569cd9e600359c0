// The sign-in, the online rewards, the mail and the notices.
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/device/Preferences.h"
#include "game/events/mail/MailModule.h"
#include "game/events/notices/NoticeModule.h"
#include "game/events/online/OnlineAwardModule.h"
#include "game/events/signin/SignInModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;

// Seconds in a day, a double for SkipTime; SetClock takes whole seconds, so a cast is needed
// there.
constexpr double kDay = 86400;

class SignIn : public support::Scenario {
 protected:
  // Today is 2026-06-01.
  void StartWithStreak(const char* lastDate, int days) {
    // The doubled braces are fmt's escapes for single ones. With "2026-05-31" and 3 the save's
    // record reads {"lastDate": "2026-05-31", "signedDays": 3}, a claim made yesterday, so day 4
    // is due today.
    game.Start(
        Save::AfterTutorial,
        fmt::format(R"({{"sign_in": {{"sign_data": {{"lastDate": "{}", "signedDays": {}}}}}}})", lastDate, days));
    game.WaitFor(UIPanel::SignIn);
    game.RunFor(1);
  }

  static SignInModule& Module() { return GameManager::GetSignInModule(); }
};

TEST_F(SignIn, TheStreakGoesOnAndBreaksAfterAMissedDay) {
  StartWithStreak("2026-05-31", 3);
  game.Screenshot("sign_in");
  const int gold = game.Count(kGoldId);
  game.Tap("Day4/SignInBtn");
  game.RunFor(1);

  // A second login shows that the claim is in the save and not just in the running game.
  game.LogInAgain();
  EXPECT_EQ(game.Count(kGoldId), gold + 250);
  EXPECT_FALSE(Module().CanSign());
  // The next day of the streak is already given while CanSign still refuses it, so the two must be
  // read together.
  EXPECT_EQ(Module().SignableDay(), 5);

  // From June 1 to June 3: June 2 passes without a claim, so the streak of 4 falls back to day 1.
  game.SkipTime(2 * kDay);
  game.LogInAgain();
  EXPECT_TRUE(Module().CanSign());
  EXPECT_EQ(Module().SignableDay(), 1);
}

// The gift comes by itself just after the map, and the welcome offer after it, each as a player's tap goes for the
// missions: a tap that lands on a box's backdrop as the box comes in leaves it open, the gift unclaimed, and the
// missions open at the next tap once both are closed.
TEST_F(SignIn, ATapMeantForTheMissionsAsABoxComesInLeavesItOpen) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 9}}, )"
                                  R"("sign_in": {"sign_data": {"lastDate": "2026-05-31", "signedDays": 3}}})");
  // Measured before a box covers the button. The presses below go to this place on the screen, and
  // so to whatever lies on top of it at that moment.
  const engine::Vec2 missions = game.PlaceOf(game.Widget("MissionBtn"));
  // Presses as soon as the backdrop shows, then gives a wrongly closing box a second to go before
  // checking that it is still open. The box must be gone before the next step, as the second box
  // follows the first.
  const auto tapAsItComesIn = [&](UIPanel box, const char* backdrop, const char* closeButton) {
    game.RunUntil([&] { return game.IsShown(backdrop); });
    game.LongPressAt(missions, support::GameRun::kPressSeconds);
    game.RunFor(1);
    EXPECT_TRUE(game.IsOpen(box)) << backdrop;
    game.TapAsAPerson(closeButton);
    game.RunUntil([&] { return !game.IsOpen(box); });
  };

  tapAsItComesIn(UIPanel::SignIn, "SignInPanel/Back", "SignInPanel/Panel/CloseBtn");
  // The press on the backdrop claimed nothing; closing the box with its button did.
  EXPECT_FALSE(Module().CanSign());
  tapAsItComesIn(UIPanel::DiscountPro, "DiscountProPanel/BackBtn", "DiscountProPanel/CloseBtn");
  game.TapAsAPerson("MissionBtn");
  game.WaitFor(UIPanel::Mission);
}

// The clock set a day back after today's claim, then on to the day claimed and to the next: one claim a day, and the
// streak goes on.
TEST_F(SignIn, ADayClaimedStaysClaimedWhenTheClockIsSetBack) {
  StartWithStreak("2026-05-31", 3);
  game.Tap("Day4/SignInBtn");
  game.RunFor(1);
  const int gold = game.Count(kGoldId);

  // Now May 31, a date before that of the last claim. A check that merely compared the two dates
  // for being different would pay again here.
  game.SetClock(Clock::UnixSeconds() - static_cast<int64_t>(kDay));
  game.LogInAgain();
  EXPECT_FALSE(Module().CanSign());
  // Called directly, past the panel, so the handler itself has to refuse the claim.
  Module().SignInHandler();
  game.RunFor(1);
  EXPECT_EQ(game.Count(kGoldId), gold);

  game.SkipTime(kDay);
  game.LogInAgain();
  EXPECT_FALSE(Module().CanSign());

  // June 2, the day after the real claim: day 4 was taken, so day 5 is due, as if the clock had
  // never gone back.
  game.SkipTime(kDay);
  game.LogInAgain();
  EXPECT_TRUE(Module().CanSign());
  EXPECT_EQ(Module().SignableDay(), 5);
}

// With 8 days signed, the ninth is due. The close button claims it, and the handler called
// straight after must neither pay another 10 diamonds nor count a tenth day.
TEST_F(SignIn, ClosingClaimsTheFinalDayOnlyOnce) {
  StartWithStreak("2026-05-31", 8);
  const int diamonds = game.Count(kDiamondId);
  game.Tap("SignInPanel/CloseBtn");
  Module().SignInHandler();

  game.WaitFor(UIPanel::RewardShow);
  EXPECT_EQ(game.Count(kDiamondId), diamonds + 10);
  EXPECT_EQ(Module().SaveData().signedDays, 9);
}

using OnlineRewards = support::Scenario;

TEST_F(OnlineRewards, OnlyTimeInTheGameCounts) {
  game.Start(Save::AfterTutorial);
  OnlineAwardModule& awards = GameManager::GetOnlineAwardModule();
  game.Tap("OnlineItem");
  game.RunFor(1);
  game.Tap("OnlineAwardPanel/SignableBg");
  game.RunFor(1);
  EXPECT_EQ(awards.CurGrade(), 2);

  // The login below loads the save, so the first award's claim has to be in it before the clock
  // moves.
  game.WaitUntilSaved();
  game.SkipTime(600);
  game.LogInAgain();
  // The wait for this award further down is given 180 seconds, so if the 600 skipped had counted,
  // nothing would be left here.
  EXPECT_GT(awards.GetLeftTime(), 100);

  const int gold = game.Count(kGoldId);
  game.RunFor(1);
  game.Tap("OnlineItem");
  game.WaitFor(UIPanel::OnlineAward);
  game.RunUntil([&] { return game.IsShown("TimeEndTxt"); }, 180);
  game.RunFor(1);
  game.Screenshot("online_rewards");
  game.Tap("OnlineAwardPanel/CloseBtn");
  game.RunFor(1);
  // The second award's 80 gold is paid by the time the panel has closed, with no tap on the award
  // itself.
  EXPECT_EQ(game.Count(kGoldId), gold + 80);
  EXPECT_EQ(awards.GetAwardStatus(3), OnlineAwardStatus::WaitDraw);

  // Dispose drops the progress held in memory, so the grade reads 1 again.
  awards.Dispose();
  EXPECT_EQ(awards.CurGrade(), 1);
}

class Mail : public support::Scenario {
 protected:
  // The three that welcome a new player.
  void StartWithMails() {
    game.Start(Save::AfterTutorial);
    Poll(3);
  }

  // Moves the clock on so that the mails are asked for again, then waits for exactly this count; a
  // list that settles at any other number does not end the wait.
  void Poll(int expectedCount) {
    game.SkipTime(121);
    game.RunUntil([&] { return Count(Mails()) == expectedCount; });
  }

  // The module's own list by reference, so a condition that is tried repeatedly sees each change.
  static const MailModule::Mails& Mails() { return MailModule::Get().mailList(); }
};

TEST_F(Mail, AttachmentsArePaidOnceAndOldMailsExpire) {
  StartWithMails();
  const int gold = game.Count(kGoldId);
  game.Tap("FoldBtn");
  game.Tap("mailBtn");
  game.RunFor(1);
  game.Screenshot("mail_list");
  // Counted from 0, so this is the last of the three mails, the one that back() checks after the
  // login.
  game.Tap("mailItem[2]/ReadBtn");
  game.RunFor(0.5);
  game.Screenshot("mail_open");
  game.Tap("giftBtn");
  game.WaitFor(UIPanel::RewardShow);

  game.LogInAgain();
  // The login empties the list. The mails checked below therefore come from the backend, which
  // must remember what was read and claimed.
  EXPECT_TRUE(Mails().empty());
  Poll(3);
  EXPECT_EQ(game.Count(kGoldId), gold + 200);
  EXPECT_EQ(MailModule::Get().unRead_mails_count(), 2);
  EXPECT_FALSE(Mails().back()->CanClaim());

  // Lands 15 seconds short of the time at which the second mail goes, so the fetch still brings
  // three and the 20-second wait sees one leave.
  game.SkipTime(static_cast<double>(Mails()[1]->vt - Clock::UnixSeconds() - 15));
  game.LogInAgain();
  // Asked for directly, since Poll would skip 121 seconds and pass that moment.
  MailModule::Get().GetMailsFromServer();
  game.RunUntil([] { return Count(Mails()) == 3; });
  game.RunUntil([] { return Count(Mails()) == 2; }, 20);
}

TEST_F(Mail, AFullBoxMakesRoomForNewMailsOnlyAndSparesAttachments) {
  StartWithMails();
  // Set once three mails are held, so the box is exactly full and a new mail needs a place.
  MailModule::SetMaxMailCount(3);

  // Both requests are answered with the same new mail.
  game.Backend().SendMail(game.Account(), 2);
  MailModule::Get().GetMailsFromServer();
  MailModule::Get().GetMailsFromServer();
  game.RunFor(1);

  // One removal for two answers: the second brings a mail that is already held, which must not
  // cost another its place.
  EXPECT_EQ(game.Errors().Take("Del...over max"), 1);
  EXPECT_EQ(MailModule::Get().unReward_mails_count(), 3);
}

TEST_F(Mail, HeldMailsAreLeftAloneWhileNoSaveIsLoaded) {
  StartWithMails();
  game.Errors().Allow("服务器数据还没取下来呢");  // The map is still up, and its animals save where they walk.
  GameManager::HasLoadedData = false;
  // A limit of 0 puts all three mails over it, so only the missing save keeps them from being
  // removed.
  MailModule::SetMaxMailCount(0);
  game.RunFor(0.1);
  EXPECT_EQ(Count(Mails()), 3);
}

TEST_F(Mail, APostcardShowsItsPictureAndPointsTheWayToItsIsland) {
  constexpr int kPostcard = 4;
  constexpr int kPinewood = 2;
  game.Start(Save::AfterTutorial);
  game.OpenIsland(kPinewood);
  Poll(3);
  game.Backend().SendMail(game.Account(), kPostcard);
  Poll(4);

  game.Tap("FoldBtn");
  game.Tap("mailBtn");
  // Without an index the first row is meant, where the postcard stands above the three older
  // mails.
  game.Tap("mailItem/ReadBtn");
  game.RunFor(0.5);
  game.Screenshot("mail_postcard");
  EXPECT_TRUE(game.IsShown("Imagebefore"));
  EXPECT_FALSE(game.IsShown("Imageafter"));
  EXPECT_FALSE(game.IsShown("giftBtn"));

  game.Tap("MailPanel/Play");
  game.RunFor(1);
  game.Screenshot("mail_postcard_way");
  EXPECT_FALSE(game.IsOpen(UIPanel::Mail));
}

using Notices = support::Scenario;

TEST_F(Notices, TabsAreMarkedReadOnTheDevice) {
  game.Start(Save::AfterTutorial);
  NoticeModule& notices = NoticeModule::Get();
  // The first was read when they greeted the player.
  EXPECT_EQ(notices.UnReadCount(), 1);

  game.Tap("FoldBtn");
  game.Tap("noticeBtn");
  // The panel opens on the notice that is still unread, not on the first tab; showing it is enough
  // to mark it.
  EXPECT_EQ(game.TextOf("content_more/title"), "Nothing here costs real money");
  game.Tap("noticeItem/Toggle");
  EXPECT_EQ(game.TextOf("content_more/title"), "The valley is waking up");
  game.Screenshot("notices");
  EXPECT_EQ(notices.UnReadCount(), 0);
  EXPECT_EQ(Preferences::GetString("noticeKey"), R"(["welcome","store"])");
}

TEST_F(Notices, AnUnansweredFirstFetchForgetsNoReadMark) {
  game.Backend().Inject({.service = "ActiveNoties"});
  // Written before the start, as a mark left by an earlier session.
  Preferences::SetString("noticeKey", R"(["welcome"])");
  game.Start(Save::AfterTutorial);
  NoticeModule& notices = NoticeModule::Get();
  // An empty list after a failed fetch must not be taken to mean that the marked notices are gone,
  // or the mark would be cleared here.
  EXPECT_EQ(notices.NoticeCount(), 0);

  notices.ForceGetDatas();
  game.RunUntil([&] { return notices.NoticeCount() == 2; });
  // Two notices arrive and "welcome" is still marked, which leaves one unread.
  EXPECT_EQ(notices.UnReadCount(), 1);
  EXPECT_EQ(Preferences::GetString("noticeKey"), R"(["welcome"])");
  EXPECT_EQ(game.Errors().Take("URL uget err"), 1);
}

}  // namespace
}  // namespace Tessel
