// Files and devices opened in one of three modes: input reads lines of an existing file,
// output writes lines to a new or emptied file, read-write reads and writes raw bytes (a file,
// or a serial port when the name is a device text such as "COM1: 4800,N,8,1,BIN,DS0,RB1024").
//
// Names may use "\" or "/", may start with "C:" (the one drive), and find existing files and
// directories whatever their letter case. A last element "NUL" is the null device.
//
// Input and output work on regular files only (and the null device): a pipe, a device or a
// directory is refused at once (75), so no file operation can wait for another program.
// An output file never damages the file it replaces: the lines go to a temporary file beside it
// (platform/atomic_file.h), which takes the old file's place (and permissions) only when Close
// finds every byte written and flushed to the disk. Until then, and whenever anything failed,
// the old file is untouched; when no temporary file can be made beside it, the output fails.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/serial_port.h"

namespace zt {

struct Platform;

enum class OpenMode {
  kInput,      // lines from an existing file
  kOutput,     // lines to a new or emptied file
  kReadWrite,  // raw bytes both ways: a file, or the serial port of a device text
};

class OpenFile {
 public:
  static constexpr std::size_t kMaxLineLength = 65536;

  OpenFile() = default;
  // A file still open is closed; an output file that was not closed is discarded.
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&& other) noexcept;

  bool IsOpen() const { return mode_.has_value(); }

  enum class Line { kRead, kEnd, kTooLong, kError };
  // Input: the next line without its line end (CR LF, LF or a lone CR; Ctrl-Z ends the file).
  // kEnd when no line is left; kTooLong when a line runs past max_length characters (the
  // line holds its first max_length characters); kError for a failed read (LastError tells).
  Line ReadLine(std::string& line, std::size_t max_length = kMaxLineLength);
  // The error number of the last failed operation, 0 when none failed.
  int LastError() const { return last_error_; }

  // Output: writes the text followed by CR LF; 0 or an error number.
  int WriteLine(std::string_view text);
  // Output and read-write: writes the bytes as they are; 0 or an error number.
  int Write(std::string_view bytes);
  // Read-write: appends the bytes that can be read now, without waiting; 0 or an error number.
  int ReadAvailable(std::vector<std::uint8_t>& out);
  // The serial port behind a device text opened read-write; null for files.
  SerialPort* Port() const { return port_.get(); }

  // Ends the file; 0 or an error number. For output this is when the written lines are flushed
  // and take the old file's place; after any failure the old file is left as it was.
  int Close();
  // Ends an output file without keeping what was written.
  void Discard();

 private:
  friend int OpenFileByMode(Platform&, const std::string&, OpenMode, OpenFile&);
  int Fail(int error);
  bool Fill();
  void Reset();

  std::optional<OpenMode> mode_;  // none: nothing open
  int fd_ = -1;
  std::unique_ptr<SerialPort> port_;
  std::unique_ptr<AtomicFile> atomic_;  // output: the new version of the file
  int first_write_error_ = 0;
  int last_error_ = 0;
  std::vector<char> buffer_;
  std::size_t buffer_pos_ = 0;
  bool at_end_ = false;
  bool skip_line_feed_ = false;
};

// Opens `name` in `mode`: 0 and an open file, or the error number of the failure and nothing
// open (53 no such file, 76 no such directory, 70 no permission, 75 a directory or a device
// text opened for lines, 64 an empty name, 68 another drive or a missing device ...).
int OpenFileByMode(Platform& platform, const std::string& name, OpenMode mode, OpenFile& file);

}  // namespace zt
