// Program-wide state of the files (drive table).
#pragma once

namespace zt {

struct FilesState {};

}  // namespace zt
