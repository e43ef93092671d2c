#include "platform/serial_devices.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/posix_serial.h"

namespace zt {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkSteps = 8;
// From the tty's "device" folder up to the USB device that holds the adapter's names.
constexpr int kMaxSysfsLevels = 4;

bool Inside(const fs::path& path, const fs::path& root) {
  const std::string p = path.lexically_normal().string();
  const std::string r = root.lexically_normal().string();
  return p.size() > r.size() && p.compare(0, r.size(), r) == 0 && (r.back() == '/' || p[r.size()] == '/');
}

// The device a name stands for: symbolic links are followed while they stay inside the device
// folder (a by-id name to its ttyUSB device), never to what lies outside it.
fs::path DeviceBehind(const fs::path& path, const fs::path& device_root) {
  fs::path current = path.lexically_normal();
  for (int step = 0; step < kMaxLinkSteps; ++step) {
    std::error_code error;
    if (!fs::is_symlink(current, error)) break;
    const fs::path target = fs::read_symlink(current, error);
    if (error) break;
    const fs::path next = (target.is_absolute() ? target : current.parent_path() / target).lexically_normal();
    if (!Inside(next, device_root)) break;
    current = next;
  }
  return current;
}

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// The stable names under <device_root>/serial/by-id, by the device each stands for.
std::map<std::string, std::string> StableNames(const fs::path& device_root) {
  std::map<std::string, std::string> names;
  std::error_code error;
  std::vector<fs::path> links;
  for (const auto& entry : fs::directory_iterator(device_root / "serial" / "by-id", error))
    links.push_back(entry.path());
  std::sort(links.begin(), links.end());
  for (const fs::path& link : links) {
    const std::string device = DeviceBehind(link, device_root).string();
    if (device != link.lexically_normal().string()) names.emplace(device, link.string());
  }
  return names;
}

// "FTDI FT232R USB UART (0403:6001)" from the USB device above the tty in sysfs.
std::string UsbDescription(const std::string& tty_name, const fs::path& sysfs_root) {
  std::error_code error;
  fs::path folder = fs::canonical(sysfs_root / "class" / "tty" / tty_name / "device", error);
  if (error) return "";
  for (int level = 0; level <= kMaxSysfsLevels && !folder.empty(); ++level, folder = folder.parent_path()) {
    if (!fs::exists(folder / "idVendor", error)) continue;
    std::string text = FirstLine(folder / "manufacturer");
    const std::string product = FirstLine(folder / "product");
    if (!product.empty()) text += (text.empty() ? "" : " ") + product;
    const std::string ids = FirstLine(folder / "idVendor") + ":" + FirstLine(folder / "idProduct");
    text += (text.empty() ? "(" : " (") + ids + ")";
    return text;
  }
  return "";
}

// A ttyS port stands for a UART that is there when the serial driver knows its type.
bool IsRealPort(const std::string& tty_name, const fs::path& sysfs_root) {
  const fs::path folder = sysfs_root / "class" / "tty" / tty_name;
  std::error_code error;
  if (fs::exists(folder / "type", error)) {
    const std::string type = FirstLine(folder / "type");
    return !type.empty() && type != "0";
  }
  return fs::exists(folder / "device", error);
}

std::vector<std::string> PlatformPorts(const fs::path& device_root) {
  std::vector<std::pair<int, std::string>> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(device_root, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= 4 || name.compare(0, 4, "ttyS") != 0) continue;
    const std::string digits = name.substr(4);
    if (digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    found.emplace_back(std::stoi(digits), entry.path().string());
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> paths;
  for (const auto& [number, path] : found) paths.push_back(path);
  return paths;
}

}  // namespace

SerialDevice DescribeSerialDevice(const std::string& path, const std::string& device_root,
                                  const std::string& sysfs_root) {
  SerialDevice device;
  device.path = path;
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) {
    device.exists = true;
    device.may_open = access(path.c_str(), R_OK | W_OK) == 0;
    if (const group* owner = getgrgid(st.st_gid)) device.group = owner->gr_name;
  }
  const fs::path behind = DeviceBehind(path, device_root);
  const auto names = StableNames(device_root);
  if (auto it = names.find(behind.string()); it != names.end()) device.stable_name = it->second;
  if (Inside(behind, device_root)) device.description = UsbDescription(behind.filename().string(), sysfs_root);
  return device;
}

std::vector<SerialDevice> ListSerialDevices(const std::string& device_root, const std::string& sysfs_root) {
  std::vector<std::string> paths = UsbSerialAdapters(device_root);
  for (const auto& [device, name] : StableNames(device_root)) {
    if (std::find(paths.begin(), paths.end(), device) == paths.end()) paths.push_back(device);
  }
  for (const std::string& port : PlatformPorts(device_root)) {
    if (IsRealPort(fs::path(port).filename().string(), sysfs_root)) paths.push_back(port);
  }
  std::vector<SerialDevice> devices;
  for (const std::string& path : paths) {
    SerialDevice device = DescribeSerialDevice(path, device_root, sysfs_root);
    if (device.exists) devices.push_back(std::move(device));
  }
  return devices;
}

std::string CurrentUserName() {
  if (const passwd* user = getpwuid(geteuid())) return user->pw_name;
  return "USER";
}

}  // namespace zt
