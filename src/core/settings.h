// Program-wide settings made at start-up.
#pragma once

#include <array>
#include <string>

namespace zt {

struct Settings {
  std::string program_directory;  // ends with "/"
  std::string default_image_path;
  std::string user_file_path;
  std::string current_file_name = "NONAME.RMX";
  // The current file name as the message line shows it, spelt as on disk; empty: in upper case.
  std::string shown_file_name;
  bool expert_mode = false;
  bool general_coverage = false;
  int com_port = 1;
  int baud_rate = 4800;
  std::string model_code = "2132";
  std::string model_revision = "0001";
  std::array<std::string, 7> mode_names{"J3EUSB", "R3E", "H3E AM", "LSB", "J2BAFS", "FSKDFS", "A1A CW"};
  std::string printable_chars;  // codes 32 to 126
  int colour_display = 1;
  std::string start_drive = "C";
  std::string start_directory = "/";
  std::string shell_drive = "C";
  std::string shell_directory = "/";

  Settings();
};

}  // namespace zt
