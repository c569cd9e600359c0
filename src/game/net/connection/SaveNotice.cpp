#include "game/net/connection/SaveNotice.h"

#include <algorithm>
#include <deque>
#include <map>
#include <regex>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "game/framework/gamemanager/GameManager.h"
#include "game/net/connection/UnsavedProgress.h"
#include "game/staticdata/Localization.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/ui/messagebox/FaultBox.h"
#include "game/ui/messagebox/MessageBoxInfo.h"

namespace Tessel {
namespace {

constexpr int kTitle = 340935;
constexpr int kLatestAfterOthers = 340936;
constexpr int kLatestAfterOthersThatKept = 340937;

// Oldest first.
std::deque<std::string> untold;
std::function<SaveNotice::FromServer()> takeFromServer;
bool isServerHere = true;
// The server's refusal that the player was last told of, which a refusal that ends ends.
std::string toldRefusal;
int timesKeptAgain = 0;
// The box that tells the notices, not recycled so that no other box can be taken for it, and what it has told, oldest
// first. What comes while it is read is told in it.
Ref<MessageBoxInfo> noticeBox;
std::vector<std::string> toldInBox;

// A file kept beside the save, as "/home/anna/fernhollow/backend/backend.replaced-3.sqlite", by its folder, the name
// before its number, its number and what follows it.
const std::regex kKeptFile(R"(([^\s,]*/)?([^\s/,]+)-([0-9]+)(\.sqlite(?:-wal)?))");

struct KeptName {
  std::string folder;
  std::string stem;
  std::string extension;

  auto operator<=>(const KeptName&) const = default;
};

// The files that the words name as kept, numbered ones folded into runs.
using KeptFiles = std::map<KeptName, std::set<int>>;

void AddKeptFiles(const std::string& words, KeptFiles& files) {
  for (auto found = std::sregex_iterator(words.begin(), words.end(), kKeptFile); found != std::sregex_iterator();
       ++found) {
    const std::smatch& file = *found;
    files[{file[1].str(), file[2].str(), file[4].str()}].insert(std::stoi(file[3].str()));
  }
}

// Such as "backend.replaced-2.sqlite to backend.replaced-9.sqlite, backend.replaced-12.sqlite (in /home/anna/backend)":
// a run of three or more numbers is told by its ends.
std::string Describe(const KeptFiles& files) {
  std::string words;
  for (auto kept = files.begin(); kept != files.end(); ++kept) {
    const auto& [name, numbers] = *kept;
    const auto fileNamed = [&](int number) { return name.stem + "-" + std::to_string(number) + name.extension; };
    std::string names;
    for (auto run = numbers.begin(); run != numbers.end();) {
      auto last = run;
      while (std::next(last) != numbers.end() && *std::next(last) == *last + 1) ++last;
      if (!names.empty()) names += ", ";
      const int length = *last - *run + 1;
      names += length >= 3 ? fileNamed(*run) + " to " + fileNamed(*last)
                           : fileNamed(*run) + (length == 2 ? ", " + fileNamed(*last) : "");
      run = std::next(last);
    }
    if (!words.empty()) words += words.ends_with(")") ? "; " : ", ";
    words += names;
    // Those in one folder are named together, and the folder once after them.
    const bool isLastInFolder = std::next(kept) == files.end() || std::next(kept)->first.folder != name.folder;
    if (isLastInFolder && !name.folder.empty()) words += " (in " + name.folder.substr(0, name.folder.size() - 1) + ")";
  }
  return words;
}

// The latest notice in full, since it tells how the save stands now, and the files that those before it kept, which
// the player may want to play from, none left out.
std::string TellAll(const std::vector<std::string>& notices) {
  if (notices.size() == 1) return notices.front();

  KeptFiles keptBefore;
  for (size_t i = 0; i + 1 < notices.size(); ++i) AddKeptFiles(notices[i], keptBefore);
  KeptFiles keptInLatest;
  AddKeptFiles(notices.back(), keptInLatest);
  for (const auto& [name, numbers] : keptInLatest) {
    for (const int number : numbers) keptBefore[name].erase(number);
    if (keptBefore[name].empty()) keptBefore.erase(name);
  }

  const std::string before = ToText(static_cast<int>(notices.size() - 1));
  if (keptBefore.empty()) return Localization::Get(kLatestAfterOthers, notices.back(), before);
  return Localization::Get(kLatestAfterOthersThatKept, notices.back(), before, Describe(keptBefore));
}

// True when the notices that wait went into the box that is read now; once it has gone, they wait for the next.
bool TellInTheOpenBox() {
  if (!noticeBox) return false;

  std::vector<std::string> told = toldInBox;
  told.insert(told.end(), untold.begin(), untold.end());
  noticeBox->content = TellAll(told);
  if (!FaultBox::ShowAgain(noticeBox)) {
    noticeBox = nullptr;
    return false;
  }
  toldInBox = std::move(told);
  untold.clear();
  return true;
}

// A refusal is one fault with the change that the server refuses for it, in the same words, so it is told once
// whichever of the two comes first.
void OnRefusal(const SaveNotice::Refusal& refusal) {
  timesKeptAgain = refusal.keptAgain;
  if (refusal.words.empty()) {
    UnsavedProgress::OnStoredAgain(std::exchange(toldRefusal, {}));
    return;
  }
  toldRefusal = refusal.words;
  UnsavedProgress::OnNotStored(refusal.words, refusal.isUntilRestart);
}

}  // namespace

// A server hands over in one text the notices that came before it was asked, each a paragraph of its own.
void SaveNotice::Tell(const std::string& words) {
  constexpr std::string_view kBetweenNotices = "\n\n";
  for (size_t begin = 0; begin < words.size();) {
    const size_t end = std::min(words.find(kBetweenNotices, begin), words.size());
    if (end > begin) untold.push_back(words.substr(begin, end - begin));
    begin = end + kBetweenNotices.size();
  }
}

void SaveNotice::ListenTo(std::function<FromServer()> takeNext, bool isHere) {
  takeFromServer = std::move(takeNext);
  isServerHere = isHere;
  toldRefusal.clear();
  timesKeptAgain = 0;
  noticeBox = nullptr;
}

bool SaveNotice::IsAnyUntold() {
  return !untold.empty();
}

std::vector<std::string> SaveNotice::TakeUntold() {
  std::vector<std::string> notices(untold.begin(), untold.end());
  untold.clear();
  return notices;
}

bool SaveNotice::IsSaveHeldHereAlone() {
  return isServerHere && !toldRefusal.empty();
}

int SaveNotice::TimesKeptAgain() {
  return timesKeptAgain;
}

void SaveNotice::TakeNews() {
  if (!takeFromServer) return;
  FromServer news = takeFromServer();
  if (news.refusal) OnRefusal(*news.refusal);
  if (!news.words.empty()) Tell(news.words);
}

// The box and its texts come with the downloads; once they are in, it shows over whatever plays, a story too. A save
// written again once its folder or room came back is told with saving that works again, in the same box, once what
// waited is saved: in the place of the box that said that saving stopped, while that is read, since its words no
// longer hold, where each waited for the other.
void SaveNotice::Update() {
  TakeNews();
  if (untold.empty() || !GameManager::HasLoadedData) return;
  if (TellInTheOpenBox()) return;
  if (UnsavedProgress::IsSaveRefused()) return;
  const bool isRecoveryUntold = UnsavedProgress::IsRecoveryUntold();
  if (isRecoveryUntold && !TransactionManagerNew::IsIdle()) return;
  const Ref<MessageBoxInfo> stopped = isRecoveryUntold ? UnsavedProgress::TakeStoppedBox() : nullptr;
  if (!stopped && !FaultBox::CanShow()) return;

  noticeBox = stopped ? stopped : MessageBoxInfo::Get();
  noticeBox->canRecyle = false;
  noticeBox->title = Localization::Get(kTitle);
  toldInBox = {untold.front()};
  if (isRecoveryUntold) toldInBox.front() += "\n\n" + UnsavedProgress::TakeRecoveryNews();
  noticeBox->content = toldInBox.front();
  untold.pop_front();
  if (!stopped || !FaultBox::ShowAgain(noticeBox)) FaultBox::Show(noticeBox);
}

}  // namespace Tessel
