// The radio's side of the shared clone line, as a state machine fed with the bytes the computer
// sends. The line echoes every byte; a read request is answered with the memory as data frames
// and an end frame; the blocks of a write are stored. Faults can be injected to exercise the
// computer's error handling. Timing is left to the caller (see RadioLine for a paced line).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/memory_image.h"
#include "platform/paced_line.h"

namespace zt {

struct RadioFaults {
  bool no_end_frame = false;   // a read ends after the last data frame
  int end_after_block = 0;     // a read sends its end frame right after this block; 0 never
  int bad_checksum_block = 0;  // data frame of this block (1-based) has its checksum off by one
  int bad_address_block = 0;   // data frame of this block carries the address of the next one
  // Frame of the computer whose echo comes back with one byte changed: 0 the request,
  // k the data frame of block k, blocks + 1 the end frame; -1 none.
  int bad_echo_frame = -1;
  // Noise bytes go on the line just before this frame: in a read the radio's data frame of
  // block k (blocks + 1 its end frame), in a write the echo of the computer's frame numbered as
  // for bad_echo_frame; -1 none.
  int noise_before_frame = -1;
  bool silent = false;         // nothing at all comes back: radio off or cable missing
  int silent_after_block = 0;  // the line goes dead after this block (read or write); 0 never
  // A complete write stores the byte at this address with its lowest bit changed, as a
  // faulty memory cell would keep it; -1 none.
  int alter_stored_address = -1;
};

// The bytes of noise put on the line by RadioFaults::noise_before_frame: anything but a preamble.
Bytes NoiseBytes();

// Clone-file text for a memory (header, then one line per block, CR LF line ends) and back.
std::string RadioMemoryToCloneText(const Bytes& memory, const MemoryMap& map, const std::string& model_code,
                                   const std::string& model_revision);
// False (memory unchanged) unless the text is a complete clone file of the model.
bool CloneTextToRadioMemory(const std::string& text, const MemoryMap& map, const std::string& model_code,
                            const std::string& model_revision, Bytes& memory);

class SimulatedRadio final : public LinePeer {
 public:
  // A radio of the built-in memory map, its memory all zeros.
  SimulatedRadio();
  explicit SimulatedRadio(const Bytes& memory, RadioFaults faults = {});

  void SetFaults(const RadioFaults& faults) { faults_ = faults; }
  const RadioFaults& Faults() const { return faults_; }

  // Bytes the computer puts on the line.
  void Receive(const std::uint8_t* data, std::size_t size);
  void Receive(const Bytes& bytes) { Receive(bytes.data(), bytes.size()); }
  // What is on the line for the computer to receive, in order (echoes and the radio's frames),
  // taken out of the radio's queue.
  Bytes TakeOutput();
  bool HasOutput() const { return !output_.empty(); }
  // The line was dropped (the computer closed its port): partial frames and queued bytes go.
  void Reset();

  const Bytes& Memory() const { return memory_; }
  void SetMemory(const Bytes& memory);
  const MemoryMap& Map() const { return map_; }
  int Base() const { return base_; }

  // Transfers finished: reads answered up to the end frame, writes stored completely.
  int ReadsAnswered() const { return reads_answered_; }
  int WritesStored() const { return writes_stored_; }
  // Blocks stored by the write in progress or the last one.
  int BlocksStored() const { return blocks_stored_; }
  // Lines describing what happened, for the simulator's log; taken out.
  std::vector<std::string> TakeLog();

  // The radio on a PacedLine.
  void LineReceive(const std::uint8_t* data, std::size_t size) override { Receive(data, size); }
  std::vector<std::uint8_t> LineTakeOutput() override { return TakeOutput(); }
  void LineReset() override { Reset(); }

  std::string model_code = "2132";
  std::string model_revision = "0001";

 private:
  void Emit(const Bytes& bytes);
  void HandleFrame(const Bytes& frame);
  void AnswerRead();
  void StoreBlock(const Bytes& frame);
  void AlterStoredByte();
  bool LineDead() const;
  void Log(const std::string& line) { log_.push_back(line); }

  MemoryMap map_;
  int base_ = 0xE000;
  Bytes memory_;
  RadioFaults faults_;
  Bytes input_;   // bytes of the computer not yet taken as a frame
  Bytes output_;  // bytes on the line, not yet taken by the computer
  // The computer's frame being echoed: its number as in RadioFaults, position and command.
  bool in_frame_ = false;
  int position_ = 0;
  int echo_number_ = 0;
  std::uint8_t command_ = 0;
  int frames_since_request_ = 0;
  bool writing_ = false;
  Bytes staged_;  // the memory a write builds up, stored when it is complete
  int next_block_ = 1;
  int blocks_stored_ = 0;
  bool dead_ = false;
  int reads_answered_ = 0;
  int writes_stored_ = 0;
  std::vector<std::string> log_;
};

}  // namespace zt
