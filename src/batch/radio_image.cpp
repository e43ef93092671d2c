#include "batch/radio_image.h"

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "clone/replaced_file_backup.h"
#include "core/error_numbers.h"
#include "core/text.h"
#include "platform/file_diagnosis.h"
#include "radio/image_check.h"

namespace zt::batch {

namespace {

int LoadInto(const Invocation& invocation, RadioImage& radio, const std::string& path, int& blocks_read) {
  const CloneContext clone{invocation.platform, radio.image, radio.map, nullptr};
  return LoadCloneFile(clone, path, invocation.settings.model_code, invocation.settings.model_revision, blocks_read);
}

std::string WithReason(const std::string& what, const std::string& reason, const std::string& message) {
  return what + ": " + (reason.empty() ? message : reason + " (" + message + ")");
}

}  // namespace

RadioMemory MemoryOf(RadioImage& radio, const Invocation& invocation, const Judgement& judgement) {
  return RadioMemory{radio.image, radio.tables, judgement.general_coverage, invocation.settings.printable_chars};
}

std::optional<LoadFailure> CloneFileLoader::Load(const std::string& path, RadioImage& into) {
  int blocks_read = 0;
  return Load(path, into, blocks_read);
}

std::optional<LoadFailure> CloneFileLoader::Load(const std::string& path, RadioImage& into, int& blocks_read) {
  blocks_read = 0;
  if (!base_ && !base_failure_) {
    RadioImage base;
    int base_blocks = 0;
    const int status = LoadInto(invocation_, base, invocation_.default_image_path, base_blocks);
    if (status != 0) {
      base_failure_ = LoadFailure{invocation_.default_image_path, status};
    } else {
      CheckLoaded(base, invocation_, judgement_);
      base_ = std::move(base);
    }
  }
  if (base_failure_) return base_failure_;
  into = *base_;
  const int status = LoadInto(invocation_, into, path, blocks_read);
  if (status != 0) return LoadFailure{path, status};
  return std::nullopt;
}

int CheckLoaded(RadioImage& radio, const Invocation& invocation, const Judgement& judgement) {
  return CheckImage(MemoryOf(radio, invocation, judgement));
}

int SaveLoaded(RadioImage& radio, const Invocation& invocation, const std::string& path, BackupResult& backup) {
  const DeferredInterrupts deferred(invocation);
  const CloneContext clone{invocation.platform, radio.image, radio.map, nullptr};
  return SaveCloneFileKeepingOld(clone, path, invocation.settings.model_code, invocation.settings.model_revision,
                                 backup);
}

std::string SaveFailureText(const Invocation& invocation, const std::string& path, int status,
                            const BackupResult& backup) {
  if (backup.status != 0)
    return BackupFailureText(invocation, backup) + "; " + ShownSafely(path) + " was left as it was";
  return WriteFailureText(invocation, path, status);
}

std::string BackupFailureText(const Invocation& invocation, const BackupResult& backup) {
  const std::string shown = ShownSafely(backup.path);
  if (backup.refusal.kind != FolderRefusal::Kind::kNone) {
    return "cannot keep a backup: " + FolderRefusalText(backup.refusal, shown);
  }
  return WithReason("cannot write the backup " + shown, WhyNotWritable(backup.path),
                    invocation.MessageOf(backup.status));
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

std::string ShortFileText(const std::string& path, int blocks_read, const RadioImage& radio) {
  return ShownSafely(path) + ": only " + std::to_string(blocks_read) + " of " +
         std::to_string(radio.map.blocks.size()) + " blocks";
}

}  // namespace zt::batch
