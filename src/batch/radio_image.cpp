#include "batch/radio_image.h"

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "core/error_numbers.h"
#include "core/text.h"
#include "platform/file_diagnosis.h"
#include "radio/image_check.h"

namespace zt::batch {

namespace {

int LoadInto(const Invocation& invocation, RadioImage& radio, const std::string& path) {
  const CloneContext clone{invocation.platform, radio.image, radio.map, nullptr};
  return LoadCloneFile(clone, path, invocation.settings.model_code, invocation.settings.model_revision);
}

std::string WithReason(const std::string& what, const std::string& reason, const std::string& message) {
  return what + ": " + (reason.empty() ? message : reason + " (" + message + ")");
}

}  // namespace

RadioMemory MemoryOf(RadioImage& radio, const Invocation& invocation, const Judgement& judgement) {
  return RadioMemory{radio.image, radio.tables, judgement.general_coverage, invocation.settings.printable_chars};
}

std::optional<LoadFailure> CloneFileLoader::Load(const std::string& path, RadioImage& into) {
  if (!base_ && !base_failure_) {
    RadioImage base;
    const int status = LoadInto(invocation_, base, invocation_.default_image_path);
    if (status != 0) {
      base_failure_ = LoadFailure{invocation_.default_image_path, status};
    } else {
      CheckLoaded(base, invocation_, judgement_);
      base_ = std::move(base);
    }
  }
  if (base_failure_) return base_failure_;
  into = *base_;
  const int status = LoadInto(invocation_, into, path);
  if (status != 0) return LoadFailure{path, status};
  return std::nullopt;
}

int CheckLoaded(RadioImage& radio, const Invocation& invocation, const Judgement& judgement) {
  return CheckImage(MemoryOf(radio, invocation, judgement));
}

int SaveLoaded(RadioImage& radio, const Invocation& invocation, const std::string& path) {
  const DeferredInterrupts deferred(invocation);
  const CloneContext clone{invocation.platform, radio.image, radio.map, nullptr};
  return SaveCloneFile(clone, path, invocation.settings.model_code, invocation.settings.model_revision);
}

std::string ReadFailureText(const Invocation& invocation, const LoadFailure& failure) {
  const std::string message = invocation.MessageOf(failure.status);
  if (failure.status == err::kIllegalFormat) {
    return ShownSafely(failure.path) + " is not a clone file of this radio (" + message + ")";
  }
  return WithReason("cannot read " + ShownSafely(failure.path), WhyNotReadable(failure.path), message);
}

std::string WriteFailureText(const Invocation& invocation, const std::string& path, int status) {
  return WithReason("cannot write " + ShownSafely(path), WhyNotWritable(path), invocation.MessageOf(status));
}

std::string DeviceFailureText(const Invocation& invocation, const std::string& device, int status) {
  return WithReason("cannot open " + ShownSafely(device), WhyNotOpenable(device), invocation.MessageOf(status));
}

}  // namespace zt::batch
