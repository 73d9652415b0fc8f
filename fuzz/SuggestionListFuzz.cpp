// A downloaded global suggestion list, read into its model, and the entries' ids as the
// suggested-app service looks them up and turns them into file names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "fuzz/FuzzCheck.h"
#include "kit/core/SUtil.h"
#include "kit/core/models/ModelReader.h"
#include "kit/popups/SSuggestApp.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Pelikit::SSuggestApp;
  using Pelikit::SUtil;
  const std::unique_ptr<Pelikit::SuggestGlobalModel> list =
      Pelikit::ModelReader::ReadSuggestGlobal(fuzz::Text(data, size));
  // No list means the text was refused, which is a valid outcome with nothing further to check.
  if (!list) return 0;
  for (const Pelikit::SuggestItemModel& item : list->Packages) {
    // A view into the entry's own string, good for the loop because the list outlives it.
    const std::string_view id = item.GameID;
    if (SSuggestApp::IsSafeGameId(id)) {
      fuzz::Expect(id.find('/') == std::string_view::npos && id.find('\0') == std::string_view::npos &&
                       id != "." && id != "..",
                   "a safe id names a file inside its folder");
    }
    const std::optional<Pelikit::SuggestItemModel> found = SSuggestApp::GetSuggestById(list->Packages, id);
    // The != works as an exclusive or: a blank id must find nothing, and any other id must find an
    // entry.
    fuzz::Expect(found.has_value() != SUtil::IsBlank(id), "every entry with an id is found by it");
    // With duplicate ids the entry found may be another one, so trimmed ids are compared rather
    // than whole entries.
    if (found) fuzz::Expect(SUtil::Trim(found->GameID) == SUtil::Trim(id), "the entry found has the id asked for");
  }
  return 0;
}
