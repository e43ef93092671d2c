// One clone file judged as `check` judges it: the image check's verdict, the fields the screens
// mark as bad and the distress-and-safety findings, for lines or for one JSON document.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "batch/radio_image.h"
#include "radio/field_listing.h"
#include "radio/marine_check.h"

namespace zt::batch {

struct BadField {
  std::string screen;
  std::string row;
  std::string column;
  std::string text;
};

struct FileVerdict {
  std::string name;
  // "legal", the image check's message in lower case ("illegal data in [User ch]"), "short"
  // (the file ends before its last block) or "unreadable".
  std::string verdict;
  std::string message;  // for a short or an unreadable file: the line that says so
  std::vector<BadField> bad_fields;
  std::vector<MarineFinding> marine;
  bool marine_fault = false;  // a finding among `marine` is a fault
  int status = 0;             // the file's exit status: 0, 1 illegal or short, 3 unreadable

  bool Judged() const { return verdict != "short" && verdict != "unreadable"; }
};

// Judges clone files one after the other over the default image, as `check` does.
class FileJudge {
 public:
  FileJudge(const Invocation& invocation, const Judgement& judgement, bool marine)
      : invocation_(invocation), judgement_(judgement), loader_(invocation, judgement), marine_(marine) {}

  // The verdict on the file, or none when the default image cannot be read (no file can be
  // judged then): `failure` holds that.
  std::optional<FileVerdict> Judge(const std::string& file, std::optional<LoadFailure>& failure);
  // The memory the last judged file left, as the screens show it after the load.
  RadioImage& Radio() { return radio_; }

 private:
  const Invocation& invocation_;
  Judgement judgement_;
  CloneFileLoader loader_;
  bool marine_;
  RadioImage radio_;
  std::vector<ScreenLabels> screens_;  // read when the first illegal file needs them
};

// A file name is any bytes: those that are no UTF-8 become U+FFFD in a JSON document.
inline constexpr auto kReplaceBadUtf8 = nlohmann::ordered_json::error_handler_t::replace;

// The file's entry of a JSON document: name, verdict, message (when there is one), bad fields
// and the marine findings.
nlohmann::ordered_json VerdictJson(const FileVerdict& verdict);

}  // namespace zt::batch
