// Files the program keeps for the user on its own (backups of reads, recovered changes): in
// folders of the user's state directory that only the user may enter, each file readable by
// the user alone, written whole or not at all, and never replacing another file.
#pragma once

#include <string>
#include <string_view>

namespace zt {

struct Platform;

// The folder `$XDG_STATE_HOME/zt5307/<leaf>` (`~/.local/state/...` when the variable is unset
// or not an absolute path), made with mode 0700 where it is missing. 0 and its path, or the
// error number of the failure.
int PrivateStateFolder(const Platform& platform, const std::string& leaf, std::string& folder);

// Writes `contents` as the new file `path` with mode 0600: through a temporary file in the same
// folder, flushed to the disk, then linked in under its name, so the name holds either nothing
// or the whole file. 0; 58 when the name is taken (nothing is written then); or the error
// number of the failure.
int WritePrivateFile(const std::string& path, std::string_view contents);

// WritePrivateFile under `stem` + ".RMX", or on a clash `stem` + "-2.RMX", "-3.RMX" ...; 0 and
// the path written, or the error number of the failure.
int WriteNewPrivateFile(const std::string& folder, const std::string& stem, std::string_view contents,
                        std::string& written);

}  // namespace zt
