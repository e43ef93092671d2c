// One end of a serial line served by a peer that answers bytes with bytes (the simulated radio):
// on a new pseudo-terminal or on a given serial device, with the peer's bytes paced at the line
// speed when asked (10 bits a byte, as 8N1 takes on the wire).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zt {

class LinePeer {
 public:
  virtual ~LinePeer() = default;
  // Bytes that arrived from the other end.
  virtual void LineReceive(const std::uint8_t* data, std::size_t size) = 0;
  // Bytes to put on the line now, taken out of the peer.
  virtual std::vector<std::uint8_t> LineTakeOutput() = 0;
  // The other end closed the line.
  virtual void LineReset() = 0;
};

class PacedLine {
 public:
  explicit PacedLine(LinePeer& peer);
  ~PacedLine();
  PacedLine(const PacedLine&) = delete;
  PacedLine& operator=(const PacedLine&) = delete;

  // Opens a new pseudo-terminal; `device` receives the path of the end to give the program.
  // 0 or an error number.
  int OpenPseudoTerminal(std::string& device);
  // Opens a serial device, raw, 8N1, at the given speed. 0 or an error number.
  int OpenDevice(const std::string& path, int bits_per_second);
  // 0: bytes go out as fast as the device takes them.
  void SetPacing(int bits_per_second) { bits_per_second_ = bits_per_second; }
  // Also wait on this descriptor: when it becomes readable, Pump returns false (for signals).
  void SetStopFd(int fd) { stop_fd_ = fd; }

  // Serves the line for up to timeout_ms milliseconds; false when stopped or the line failed.
  bool Pump(int timeout_ms);
  // Serves the line until Stop or a failure; returns the error number, 0 when stopped.
  int Run();
  // Makes Run and Pump return; may be called from another thread.
  void Stop();

  std::uint64_t bytes_received() const { return bytes_received_; }
  std::uint64_t bytes_sent() const { return bytes_sent_; }
  // Whether the far end has the line open (a pseudo-terminal's other end may be closed).
  bool connected() const { return connected_; }
  int error() const { return error_; }

 private:
  void Queue(const std::vector<std::uint8_t>& bytes, std::int64_t now_ns);
  bool WriteDue(std::int64_t now_ns);
  std::int64_t ByteNs() const;

  LinePeer& peer_;
  int fd_ = -1;
  int wake_fd_ = -1;  // Stop writes to wake_write_fd_
  int wake_write_fd_ = -1;
  int stop_fd_ = -1;
  int bits_per_second_ = 0;
  bool pty_ = false;
  bool connected_ = false;
  int error_ = 0;
  std::vector<std::uint8_t> pending_;
  std::size_t pending_at_ = 0;
  std::int64_t next_due_ns_ = 0;  // when the next pending byte has gone out on a paced line
  std::uint64_t bytes_received_ = 0;
  std::uint64_t bytes_sent_ = 0;
};

}  // namespace zt
