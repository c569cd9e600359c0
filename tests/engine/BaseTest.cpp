#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <ranges>
#include <thread>
#include <type_traits>

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/FolderLock.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/render/Vertex.h"
#include "tests/support/common/Child.h"
#include "tests/support/common/TestFolders.h"

namespace engine {
namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }

  int total = 0;
  Ref<Counter> next;
};

TEST(Pointers, HandleEmptiesWithTheLastRefAndThenThrows) {
  Ref<Counter> first = MakeRef<Counter>();
  Ref<Object> second = first;
  const Handle<Counter> handle = first;

  first = nullptr;
  EXPECT_EQ(handle->total, 0);

  second = nullptr;
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Add(1), EmptyPointerError);
  EXPECT_THROW(first->Add(1), EmptyPointerError);
}

TEST(Pointers, RefCanBeAssignedFromWhatItsObjectOwns) {
  Ref<Counter> head = MakeRef<Counter>();
  head->next = MakeRef<Counter>();
  head->next->total = 7;

  head = head->next;
  EXPECT_EQ(head->total, 7);
}

TEST(Callbacks, CompareByObjectAndMethodAndDoNotKeepTheirObject) {
  Ref<Counter> counter = MakeRef<Counter>();
  Counter other;
  const Callback<void(int)> add(counter.Get(), &Counter::Add);

  EXPECT_TRUE(add == Callback<void(int)>(counter.Get(), &Counter::Add));
  EXPECT_FALSE(add == Callback<void(int)>(counter.Get(), &Counter::Subtract));
  EXPECT_FALSE(add == Callback<void(int)>(&other, &Counter::Add));

  counter = nullptr;
  EXPECT_FALSE(add);
  add(1);
}

// A stored lambda that captures its object must be bound to it, or say that it needs not be.
TEST(Callbacks, OnlyWhatHoldsNothingBecomesACallbackWithoutSayingSo) {
  Ref<Counter> counter = MakeRef<Counter>();
  const auto addOne = [raw = counter.Get()] { raw->Add(1); };
  EXPECT_FALSE((std::is_convertible_v<decltype(addOne), Action>));
  EXPECT_TRUE((std::is_convertible_v<void (*)(), Action>));
  EXPECT_TRUE((std::is_convertible_v<decltype([] {}), Action>));

  const Action bound(counter.Get(), addOne);
  bound();
  EXPECT_EQ(counter->total, 1);

  counter = nullptr;
  EXPECT_FALSE(bound);
  bound();
}

TEST(Callbacks, SignalChangedDuringACallFinishesWithItsOldListeners) {
  Counter counter;
  Signal<int> signal;
  signal.Add(Callback<void(int)>([&](int) { signal.Clear(); }));
  signal.Add({&counter, &Counter::Add});

  signal(2);
  signal(2);
  EXPECT_EQ(counter.total, 2);
}

TEST(Texts, FormatFollowsItsStyles) {
  EXPECT_EQ(Format("{1}/{0} {{{2}}}", 4.99f, "a", true), "a/4.99 {True}");
  EXPECT_EQ(Format("{0:d2}:{1:D2}:{2:d}", 5, -5, 12), "05:-05:12");
  EXPECT_EQ(Format("{0:f2} {1:N0} {2,-3}|", 1.5, -1234567, 7), "1.50 -1,234,567 7  |");
  EXPECT_EQ(Format("{0:#.00} {1:0.##} {2:00}", 0.5f, 2.5f, 7), ".50 2.5 07");

  for (const char* pattern : {"{1}", "{x}", "{0", "0}", "{0:q}"}) EXPECT_THROW(Format(pattern, 1), FormatError);
}

TEST(Texts, NumbersMustFillTheirText) {
  EXPECT_EQ(TryParseInt(" +12 "), 12);
  for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
  EXPECT_EQ(TryParseFloat("-1.5e2"), -150);
  EXPECT_FALSE(TryParseFloat("nan"));
}

TEST(Texts, DamagedUtf8IsReplacedByteByByte) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a÷木🌲")), "a÷木🌲");
  EXPECT_EQ(DecodeUtf8("\xe6\x9cz\xc0\x80"), U"\ufffd\ufffdz\ufffd\ufffd");
}

TEST(Numbers, ConversionsSaturateAndRoundHalvesToEven) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
  EXPECT_EQ(ToInt(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Numbers, ColoursBecomeBytesByTheSameRounding) {
  const float justUnderHalfAByte = std::nextafter(0.5f / 255, 0.0f);
  const Color color{justUnderHalfAByte, 2, -1, std::numeric_limits<float>::quiet_NaN()};
  EXPECT_EQ(Color32(color), Color32(0, 255, 0, 0));
  EXPECT_EQ(Color32(Color{0.5f / 255, 1.5f / 255, 0, 1}), Color32(0, 2, 0, 255));
}

TEST(Numbers, EulerAnglesComeBackBetween0And360) {
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 130, -45})), Vec3(20, 130, 315)), 0.01f);
}

TEST(Dates, ParseIsLenientAboutPaddingOnly) {
  const DateTime leapDay = DateTime::Parse("2020-2-28 8:30:05")->AddDays(1);
  EXPECT_EQ(leapDay.ToString("yyyy.MM.dd HH-mm-ss"), "2020.02.29 08-30-05");
  EXPECT_EQ(leapDay.UtcSeconds(), 1582965005);

  for (const char* text : {"", "2021-2-29", "2020-1", "2020-1-1 24:00"}) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(Paths, NamesThatLeaveTheirFolderAreTold) {
  EXPECT_TRUE(Path::StaysInside("a/..b/c"));
  for (const char* name : {"../a", "a/../../b", "/etc"}) EXPECT_FALSE(Path::StaysInside(name)) << name;
}

// A box that the desktop draws runs in a process forked from the game, and may outlive it: it must not keep the folder.
// The program's own folder moved away while another thread goes on writing into it, as the game writes its records
// while the player moves the data folder: a write whose look found the folder still there before the move made it
// again at the old name, so that a later start there found a new, empty folder where the farm had been.
TEST(Files, NoWriteMakesTheOwnFolderAgainOnceItIsMoved) {
  const support::TemporaryFolder folder;
  for (int move = 0; move < 200; ++move) {
    const std::string own = folder.Path() + "/own";
    const std::string moved = folder.Path() + "/moved-" + std::to_string(move);
    ASSERT_TRUE(Files::MakeFolders(own + "/private"));
    Files::KeepOwnFolder(own);
    std::atomic<bool> isWriting = true;
    std::thread writer([&] {
      while (isWriting) {
        Files::Append(own + "/records.log", "a record\n");
        Files::Write(own + "/private/key", "key", Files::Sync::Skip);
      }
    });
    std::this_thread::sleep_for(std::chrono::microseconds(200 + move * 10));
    std::filesystem::rename(own, moved);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    isWriting = false;
    writer.join();
    Files::KeepOwnFolder({});
    ASSERT_FALSE(std::filesystem::exists(own)) << "made again after move " << move;
  }
}

TEST(FolderLocks, GoWithTheProgramAndNotWithAProcessThatItForked) {
  const support::TemporaryFolder folder;
  std::optional<FolderLock> lock = FolderLock::Take(folder.Path());
  ASSERT_TRUE(lock);
  EXPECT_FALSE(FolderLock::Take(folder.Path()));

  // The forked process says when it runs, which it does only after whatever runs in it at a fork.
  int running[2];
  ASSERT_EQ(pipe(running), 0);
  const pid_t forked = fork();
  if (forked == 0) {
    const char ready = 1;
    if (write(running[1], &ready, 1) != 1) _exit(1);
    sleep(60);
    _exit(0);
  }
  ASSERT_GT(forked, 0);
  char ready = 0;
  EXPECT_EQ(read(running[0], &ready, 1), 1);
  close(running[0]);
  close(running[1]);
  lock.reset();
  EXPECT_TRUE(FolderLock::Take(folder.Path())) << "the forked process still holds the folder";

  kill(forked, SIGKILL);
  waitpid(forked, nullptr, 0);
}

// A start that was refused adds its words to the log of the one that played; the next that plays moves both aside. What
// was said before either knew which it was, such as a box at start, is in the file that follows.
TEST(Logs, WhatWasSaidBeforeTheFileIsInItAndARefusedStartKeepsTheLastOne) {
  const support::TemporaryFolder folder;
  const std::string log = folder.Path() + "/fernhollow.log";
  const std::string played = "2026-01-01 12:00:00 info: played\n";
  Files::Write(log, played);

  Log::Warning("refused, before the file");
  ASSERT_TRUE(Log::AppendToFile(log));
  Log::Warning("refused, into the file");
  const std::string afterRefusal = Files::Read(log).value();
  EXPECT_EQ(afterRefusal.find(played), 0);
  EXPECT_NE(afterRefusal.find("refused, before the file"), std::string::npos);
  EXPECT_NE(afterRefusal.find("refused, into the file"), std::string::npos);

  ASSERT_TRUE(Log::OpenFile(log));
  Log::Warning("plays");
  EXPECT_EQ(Files::Read(log + ".previous"), afterRefusal);
  EXPECT_EQ(Files::Read(log).value().find("refused"), std::string::npos);
  EXPECT_NE(Files::Read(log).value().find("plays"), std::string::npos);
}

// A full disk cannot be made without root, so a limit on the size of the files that this process writes fails the write
// as a full disk does, taking what fits and refusing the rest, and lifting it stands for the space that the player
// frees. Each room is left: none, and part of a record.
TEST(Logs, KeepWholeLinesOnAFullDiskAndWriteAgainOnceTheFileCanGrow) {
  for (const size_t room : {size_t{0}, size_t{30}}) {
    const support::TemporaryFolder folder;
    const std::string log = folder.Path() + "/fernhollow.log";
    ASSERT_TRUE(Log::OpenFile(log));
    Log::Warning("before");

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit full{.rlim_cur = Files::Read(log).value().size() + room, .rlim_max = limit.rlim_max};
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    Log::Warning("while the disk is full, a record longer than the room that is left");
    Log::Warning("and another");
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousSignal);

    Log::Warning("once there is room");
    // Four whole lines, each one record, in the order in which they were written.
    const std::string text = Files::Read(log).value();
    EXPECT_THAT(text, testing::MatchesRegex("([0-9-]+ [0-9:]+ warning: [^\n]+\n){4}")) << text;
    EXPECT_EQ(std::ranges::distance(text | std::views::split(std::string_view(" warning: "))), 5) << text;
    size_t at = 0;
    for (const char* said : {"before\n", "is left\n", "and another\n", "once there is room\n"}) {
      at = text.find(said, at);
      EXPECT_NE(at, std::string::npos) << said << " in " << text;
    }
    Log::OpenFile(folder.Path() + "/other.log");
  }
}

// A refused start whose words the disk will not take leaves the log as the game that holds the folder goes on writing
// it: every line that the other game appends meanwhile stays. The disk is full for this process alone, as above; the
// other game is a child without that limit that appends numbered lines as fast as it can. Where there was no log, the
// refused start leaves none.
TEST(Logs, ARefusedStartThatTheDiskRefusesLeavesTheLinesThatAnotherProgramAppends) {
  const support::TemporaryFolder folder;
  const std::string log = folder.Path() + "/fernhollow.log";
  const std::string played = "2026-01-01 12:00:00 info: played\n";
  Files::Write(log, played);
  const support::Child other(fork());
  if (other.Id() == 0) {
    const int file = open(log.c_str(), O_WRONLY | O_APPEND);
    for (int number = 0;; ++number) {
      char line[64];
      const int size = std::snprintf(line, sizeof line, "2026-01-01 12:00:01 info: line %d\n", number);
      if (write(file, line, size) != size) _exit(1);
    }
  }
  ASSERT_GT(other.Id(), 0);
  // The refusals are to come while the other program writes, also on a machine so busy that it starts late.
  const auto sizeOfLog = [&] { return std::filesystem::file_size(log); };
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (sizeOfLog() == played.size() && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::yield();
  const std::uintmax_t sizeBefore = sizeOfLog();
  constexpr std::uintmax_t kAppendedMeanwhile = 4096;

  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit full{.rlim_cur = 1, .rlim_max = limit.rlim_max};
  const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  int starts = 0;
  int refused = 0;
  for (; starts < 300 || (sizeOfLog() < sizeBefore + kAppendedMeanwhile && std::chrono::steady_clock::now() < giveUpAt);
       ++starts) {
    Log::Warning("this start is refused");
    refused += !Log::AppendToFile(log);
  }
  const bool leavesNone =
      !Log::AppendToFile(folder.Path() + "/none.log") && !Files::Exists(folder.Path() + "/none.log");
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousSignal);
  kill(other.Id(), SIGKILL);

  EXPECT_EQ(refused, starts);
  EXPECT_TRUE(leavesNone);
  const std::vector<std::string> lines = Split(Files::Read(log).value(), '\n');
  ASSERT_GT(lines.size(), 2);
  EXPECT_EQ(lines.front() + "\n", played);
  const std::string appended = "2026-01-01 12:00:01 info: line ";
  int next = 0;
  int lost = 0;
  int cut = 0;
  for (size_t at = 1; at + 1 < lines.size(); ++at) {
    const std::string number = lines[at].substr(std::min(appended.size(), lines[at].size()));
    if (!lines[at].starts_with(appended) || number.empty() || number.find_first_not_of("0123456789") != number.npos) {
      ++cut;
      continue;
    }
    lost += std::stoi(number) - next;
    next = std::stoi(number) + 1;
  }
  EXPECT_EQ(lost, 0) << "of the " << next << " lines that the other program appended";
  EXPECT_EQ(cut, 0);
  Log::OpenFile(folder.Path() + "/other.log");
}

}  // namespace
}  // namespace engine
