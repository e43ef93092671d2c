// Files the program keeps for the user on its own (backups of reads, recovered changes): in
// folders of the user's state directory that only the user may enter, each file readable by
// the user alone, written whole or not at all, and never replacing another file.
#pragma once

#include <string>
#include <string_view>

namespace zt {

struct Platform;

// Why a state folder is not used: it could be read or changed by someone else.
struct FolderRefusal {
  enum class Kind { kNone, kLink, kNotFolder, kOtherOwner, kOpenToOthers };
  Kind kind = Kind::kNone;
  std::string path;  // the folder refused
};

// What the user reads about a refusal, naming the folder as `shown` and what to do about it.
std::string FolderRefusalText(const FolderRefusal& refusal, const std::string& shown);

// The folder `$XDG_STATE_HOME/zt5307/<leaf>` (`~/.local/state/...` when the variable is unset
// or not an absolute path), made with mode 0700 where it is missing. As ssh treats its own,
// `zt5307` and `<leaf>` are used only when each is a real folder (no symbolic link) of the
// user that nobody else may write to; otherwise 75, with the reason in `refusal` when given.
// 0 and its path, or the error number of the failure.
int PrivateStateFolder(const Platform& platform, const std::string& leaf, std::string& folder,
                       FolderRefusal* refusal = nullptr);

// Writes `contents` as the new file `path` with mode 0600: through a temporary file in the same
// folder, flushed to the disk, then linked in under its name, so the name holds either nothing
// or the whole file. A symbolic link at the name is never followed: the name counts as taken. 0; 58 when the name is
// taken (nothing is written then); or the error number of the failure.
int WritePrivateFile(const std::string& path, std::string_view contents);

// WritePrivateFile under `stem` + ".RMX", or on a clash `stem` + "-2.RMX", "-3.RMX" ...; 0 and
// the path written, or the error number of the failure.
int WriteNewPrivateFile(const std::string& folder, const std::string& stem, std::string_view contents,
                        std::string& written);

}  // namespace zt
