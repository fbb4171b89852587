/*
 * Brings the cached sheets up to date and loads them before the player logs in. SetCSV starts
 * LoadCSV, which fetches the encrypted list, then takes the sheets in list order: CheckCSV
 * compares the cached file with the listed checksum, Fetch downloads it if they differ, and
 * LoadSheet parses it. Success ends in the login, while a failure or a timeout ends in a restart.
 */
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "common/CryptUtil.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "core/device/ConfigMgr.h"
#include "core/device/PrefsMgr.h"
#include "core/popups/WaitingMgr.h"
#include "core/sheets/CSVMgr.h"
#include "host/platform/DataFolder.h"
#include "host/platform/Files.h"
#include "host/platform/Http.h"
#include "host/platform/Json.h"
#include "host/platform/Log.h"
#include "host/runtime/Service.h"
#include "net/title/TitleUIMgr.h"
#include "player/system/SystemMgr.h"

namespace tenfold {
namespace {

constexpr int kLoadingSheetsMessage = 8;

// The server is away. Unlike a malformed sheet, that is nobody's fault.
struct TransportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::unique_ptr<HttpRequest> RequestList(const std::string& key) {
  const Json request = Json::Object({{"Server", PrefsMgr::Instance()->GetLoginServer()}, {"Table", "T_CSVCheckSum"}});
  return Service<HttpClient>().Post(ConfigMgr::Instance()->GetIP() + "SelectCSV.php",
                                    {{"Data", CryptUtil::AESEncryptString(request.Dump(), key)}});
}

bool IsPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  // Keeps the joined path inside the cache folder. The sv suffix matters: as a plain C string the
  // set would end before its NUL character.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

// The cache has a folder to itself, so that no listed name can replace the preferences or the local server's files.
std::filesystem::path CachePath(const std::string& name) { return Service<DataFolder>().Path() / "sheets" / name; }

}  // namespace

void CSVMgr::OnWake() {
  SingleTon::OnWake();
  _Key = Service<Settings>().sheetKey;
}

void CSVMgr::SetCSV() {
  WaitingMgr::Instance()->Show();
  // A second call thus replaces a running synchronisation instead of adding another.
  StopSync();
  StartRoutine("LoadCSV", LoadCSV());
}

void CSVMgr::StopSync() {
  StopRoutine("LoadCSV");
  StopRoutine("TimeOut");
}

Routine CSVMgr::LoadCSV() {
  // Names the current piece of work for the log lines in the handlers below.
  std::string step = "the sheet list";
  try {
    std::string body;
    co_await Fetch(RequestList(_Key), &body);
    ReadList(body);
    WaitingMgr::Instance()->Show(kLoadingSheetsMessage);
    SetStoreClass(ConfigMgr::Instance()->GetVIP());
    for (const ListedSheet& sheet : _CSVList) {
      step = sheet.name;
      if (!CheckCSV(sheet.name)) {
        co_await Fetch(Service<HttpClient>().Get(_CDN + sheet.name), &body);
        ReplaceFile(CachePath(sheet.name), body);
      }
      // Read back from the cache in both cases, so new and kept files take the same path.
      LoadSheet(sheet.name, ReadWholeFile(CachePath(sheet.name)));
    }
    step = "the player state";  // It is sized by the sheets, and fails when the list has left one out.
    WaitingMgr::Instance()->Show();
    TitleUIMgr::Instance()->Login();
  } catch (const TransportError& error) {
    // This handler has to come first, as TransportError is a std::exception too and would
    // otherwise be logged as an error.
    LogInfo("Could not fetch {}: {}", step, error.what());
    SystemMgr::Instance()->Restart();
  } catch (const std::exception& error) {
    LogError("Could not load {}: {}", step, error.what());
    SystemMgr::Instance()->Restart();
  }
}

Routine CSVMgr::Fetch(std::unique_ptr<HttpRequest> request, std::string* body) {
  // Each request gets the full time anew; the limit does not cover the whole synchronisation.
  StartRoutine("TimeOut", TimeOut());
  const HttpReply* reply = nullptr;
  while (!(reply = request->Poll())) co_await NextFrame();
  StopRoutine("TimeOut");
  if (reply->Failed()) throw TransportError(reply->error);
  *body = reply->body;
}

Routine CSVMgr::TimeOut() {
  co_await GameSeconds(_TimeOut);
  LogInfo("The sheet synchronisation timed out");
  StopSync();
  SystemMgr::Instance()->Restart();
}

void CSVMgr::ReadList(const std::string& reply) {
  _CSVList.clear();
  const Json list = Json::Parse(CryptUtil::AESDecryptString(reply, _Key));
  if (!list["Data"].IsArray()) throw std::runtime_error("it has no \"Data\" array");
  for (const Json& entry : list["Data"].Items()) {
    const std::string name = entry.String("CSV");
    const std::string quoted = Json(name).Dump();
    if (!IsPlainFileName(name)) throw std::runtime_error(quoted + " is not a file name");
    // CheckCSV finds a checksum by name and would see only the first of two entries.
    if (std::ranges::count(_CSVList, name, &ListedSheet::name) > 0)
      throw std::runtime_error(quoted + " is listed twice");
    _CSVList.push_back({name, entry.String("CheckSum")});
  }
}

bool CSVMgr::CheckCSV(const std::string& _CSV) const {
  const auto listed = std::ranges::find(_CSVList, _CSV, &ListedSheet::name);
  const std::optional<std::string> file = ReadFile(CachePath(_CSV));
  // A missing file counts as outdated, which leads to a download.
  return listed != _CSVList.end() && file && CryptUtil::Md5Hex(*file) == listed->checksum;
}

void CSVMgr::LoadSheet(const std::string& name, const std::string& file) {
  if (name == "Language") {
    LoadLanguage(file);
  } else if (std::ranges::count(TableNames(), name) > 0) {
    // Tables are decrypted here, whereas the language sheet is passed on as it is. A name that no
    // table has is skipped without an error, although its file has been fetched.
    LoadTable(name, CryptUtil::DecryptLines(file, _Key));
  }
}

}  // namespace tenfold
