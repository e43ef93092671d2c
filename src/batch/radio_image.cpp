#include "batch/radio_image.h"

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "core/error_numbers.h"
#include "platform/file_diagnosis.h"
#include "radio/image_check.h"

namespace zt::batch {

namespace {

int LoadInto(const Session& session, RadioImage& radio, const std::string& path) {
  const CloneContext clone{session.platform, radio.image, radio.map, nullptr};
  return LoadCloneFile(clone, path, session.settings.model_code, session.settings.model_revision);
}

std::string WithReason(const std::string& what, const std::string& reason, const std::string& message) {
  return what + ": " + (reason.empty() ? message : reason + " (" + message + ")");
}

}  // namespace

RadioMemory MemoryOf(RadioImage& radio, const Session& session, const Judgement& judgement) {
  return RadioMemory{radio.image, radio.tables, judgement.general_coverage, session.settings.printable_chars};
}

std::optional<LoadFailure> CloneFileLoader::Load(const std::string& path, RadioImage& into) {
  if (!base_ && !base_failure_) {
    RadioImage base;
    const int status = LoadInto(session_, base, session_.default_image_path);
    if (status != 0) {
      base_failure_ = LoadFailure{session_.default_image_path, status};
    } else {
      CheckLoaded(base, session_, judgement_);
      base_ = std::move(base);
    }
  }
  if (base_failure_) return base_failure_;
  into = *base_;
  const int status = LoadInto(session_, into, path);
  if (status != 0) return LoadFailure{path, status};
  return std::nullopt;
}

int CheckLoaded(RadioImage& radio, const Session& session, const Judgement& judgement) {
  return CheckImage(MemoryOf(radio, session, judgement));
}

int SaveLoaded(RadioImage& radio, const Session& session, const std::string& path) {
  const DeferredInterrupts deferred(session);
  const CloneContext clone{session.platform, radio.image, radio.map, nullptr};
  return SaveCloneFile(clone, path, session.settings.model_code, session.settings.model_revision);
}

std::string ReadFailureText(const Session& session, const LoadFailure& failure) {
  const std::string message = session.MessageOf(failure.status);
  if (failure.status == err::kIllegalFormat) {
    return failure.path + " is not a clone file of this radio (" + message + ")";
  }
  return WithReason("cannot read " + failure.path, WhyNotReadable(failure.path), message);
}

std::string WriteFailureText(const Session& session, const std::string& path, int status) {
  return WithReason("cannot write " + path, WhyNotWritable(path), session.MessageOf(status));
}

std::string DeviceFailureText(const Session& session, const std::string& device, int status) {
  return WithReason("cannot open " + device, WhyNotOpenable(device), session.MessageOf(status));
}

}  // namespace zt::batch
