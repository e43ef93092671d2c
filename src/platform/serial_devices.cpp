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
#include <vector>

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

bool UserInGroup(const std::string& user, gid_t gid) {
  const passwd* entry = getpwnam(user.c_str());
  if (entry == nullptr) return false;
  if (entry->pw_gid == gid) return true;
  int count = 64;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  if (getgrouplist(user.c_str(), entry->pw_gid, groups.data(), &count) < 0) {
    groups.resize(static_cast<std::size_t>(count));
    if (getgrouplist(user.c_str(), entry->pw_gid, groups.data(), &count) < 0) return false;
  }
  groups.resize(static_cast<std::size_t>(count));
  return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

bool ProcessHasGroup(gid_t gid) {
  if (getegid() == gid) return true;
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

DeviceAccess AccessOf(const struct stat& st, const std::string& user) {
  DeviceAccess access;
  if (const passwd* owner = getpwuid(st.st_uid)) access.owner = owner->pw_name;
  if (const group* owner = getgrgid(st.st_gid)) access.group = owner->gr_name;
  access.mode = st.st_mode & 07777;
  access.user_in_group = UserInGroup(user, st.st_gid);
  access.process_has_group = ProcessHasGroup(st.st_gid);
  return access;
}

}  // namespace

std::string ModeText(unsigned mode) {
  std::string text = "c";
  const char* letters = "rwx";
  for (int bit = 8; bit >= 0; --bit) text += (mode >> bit) & 1U ? letters[(8 - bit) % 3] : '-';
  return text;
}

std::string AccessAdvice(const DeviceAccess& access, const std::string& user) {
  constexpr unsigned kGroupReadWrite = 0060;
  constexpr unsigned kOthersReadWrite = 0006;
  if ((access.mode & kOthersReadWrite) == kOthersReadWrite) return "";
  const bool group_may = (access.mode & kGroupReadWrite) == kGroupReadWrite;
  // A group gives access when its members may read and write; root's group is not one to join.
  if (group_may && !access.group.empty() && access.group != "root") {
    const std::string& g = access.group;
    if (access.user_in_group && !access.process_has_group) {
      return "you were added to the group " + g + " after this login began: log in again (or run newgrp " + g + ")";
    }
    return "join the group " + g + " (sudo usermod -aG " + g + " " + user + "), then log in again";
  }
  const std::string owner = access.owner.empty() ? "its owner" : "its owner " + access.owner;
  const std::string who = group_may && !access.group.empty() ? owner + " and the group " + access.group : owner;
  return "only " + who + " may open it (" + ModeText(access.mode) +
         "): a udev rule can give it to the group dialout (GROUP=\"dialout\", MODE=\"0660\"), or use a USB "
         "serial adapter";
}

std::string AccessAdviceFor(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || access(path.c_str(), R_OK | W_OK) == 0) return "";
  const std::string user = CurrentUserName();
  return AccessAdvice(AccessOf(st, user), user);
}

SerialDevice DescribeSerialDevice(const std::string& path, const std::string& device_root,
                                  const std::string& sysfs_root) {
  SerialDevice device;
  device.path = path;
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) {
    device.exists = true;
    device.may_open = access(path.c_str(), R_OK | W_OK) == 0;
    device.access = AccessOf(st, CurrentUserName());
    device.group = device.access.group;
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
