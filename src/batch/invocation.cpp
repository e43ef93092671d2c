#include "batch/invocation.h"

#include <filesystem>
#include <system_error>

#include "platform/file_system.h"
#include "platform/platform.h"

namespace zt::batch {

namespace {

constexpr char kDefaultImageName[] = "385VS#01.INI";
constexpr char kPlansFolder[] = "plans";

std::string DefaultImagePath(const Platform& platform) {
  const std::size_t slash = platform.program_path.rfind('/');
  const std::string beside =
      (slash == std::string::npos ? "" : platform.program_path.substr(0, slash + 1)) + kDefaultImageName;
  if (FileExists(beside) || platform.data_directory.empty()) return beside;
  std::string installed = platform.data_directory;
  if (installed.back() != '/') installed += '/';
  installed += kDefaultImageName;
  return FileExists(installed) ? installed : beside;
}

std::string PlansDirectory(const Platform& platform) {
  const std::size_t slash = platform.program_path.rfind('/');
  const std::string beside =
      (slash == std::string::npos ? "" : platform.program_path.substr(0, slash + 1)) + kPlansFolder;
  std::error_code error;
  if (std::filesystem::is_directory(beside, error) || platform.data_directory.empty()) return beside;
  std::string installed = platform.data_directory;
  if (installed.back() != '/') installed += '/';
  return installed + kPlansFolder;
}

}  // namespace

Invocation::Invocation(Platform& platform_in, std::ostream& out_in, std::ostream& err_in)
    : platform(platform_in),
      out(out_in),
      err(err_in),
      default_image_path(DefaultImagePath(platform_in)),
      plans_directory(PlansDirectory(platform_in)) {
  LoadErrorMessageTable(errors);
}

void Invocation::Error(const std::string& message) const { err << program_name << ": " << message << '\n'; }

std::string Invocation::MessageOf(int error_number) const {
  const std::string text = ErrorText(errors, error_number);
  return text.empty() ? "error " + std::to_string(error_number) : text;
}

std::string LowerFirst(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

}  // namespace zt::batch
