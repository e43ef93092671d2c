// zt5307-batch check and the editor give every file of the fuzz corpus the same verdict and
// name the same screen at fault: the editor as it starts on its default image and loads the
// file (File > Load) and checks it; the batch program's check of the same file.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/layer_contexts.h"
#include "app/program_clone.h"
#include "batch/batch_fixture.h"
#include "batch/commands.h"
#include "radio/image_check.h"
#include "support/program_fixture.h"

namespace zt::testing {
namespace {

constexpr int kShortFile = -1;

// What the editor makes of the file: the load's error number, kShortFile for a file that loads
// but ends before its last block (its notice in `notice`), or the image check's result.
int EditorVerdict(const std::string& path, std::string& notice, bool general_coverage = false) {
  ProgramFixture editor;
  Program& program = editor.program;
  program.settings.general_coverage = general_coverage;
  program.image.LoadMemoryMap(program.map);
  EXPECT_EQ(LoadIntoProgram(program, ZT5307_SOURCE_DIR "/share/385VS#01.INI"), 0);
  CheckImage(RadioOf(program));
  const int load = LoadIntoProgram(program, path);
  notice = program.errors.reason;
  if (load == 0 && !notice.empty()) return kShortFile;
  return load != 0 ? load : CheckImage(RadioOf(program));
}

struct CorpusVerdicts : BatchFixture {
  void ExpectTheEditorsVerdict(const std::string& file, bool general_coverage = false) {
    SCOPED_TRACE(file);
    std::string notice;
    const int editor = EditorVerdict(file, notice, general_coverage);
    const int status = batch::RunCheck(invocation, {false, general_coverage}, {file});
    const std::string out_text = Out();
    const std::string err_text = Err();
    if (editor == kShortFile) {
      // "Only 39 of 126 blocks: the rest is unchanged" in the editor, "FILE: only 39 of 126 blocks" here.
      EXPECT_EQ(status, 1);
      ASSERT_EQ(notice.substr(0, 5), "Only ");
      EXPECT_EQ(out_text, file + ": o" + notice.substr(1, notice.find(':') - 1) + "\n");
    } else if (editor == 0) {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(out_text, file + ": legal\n");
    } else if (editor >= 80 && editor <= 83) {
      EXPECT_EQ(status, 1);
      const std::string verdict = file + ": " + batch::LowerFirst(invocation.MessageOf(editor)) + "\n";
      EXPECT_EQ(out_text.substr(0, verdict.size()), verdict);
    } else {
      EXPECT_EQ(status, 3);
      EXPECT_EQ(out_text, "");
      EXPECT_NE(err_text.find(invocation.MessageOf(editor)), std::string::npos) << err_text;
      EXPECT_NE(err_text.find(file), std::string::npos) << err_text;
    }
  }
};

TEST_F(CorpusVerdicts, AreTheEditorsForEveryFile) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZT5307_SOURCE_DIR "/tests/fuzz/corpus")) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) ExpectTheEditorsVerdict(file);
}

// The image check's corpus holds memories: saved as clone files they meet every verdict.
TEST_F(CorpusVerdicts, AreTheEditorsForEveryMemoryOfTheImageCheckCorpus) {
  for (const auto& entry :
       std::filesystem::directory_iterator(ZT5307_SOURCE_DIR "/tests/fuzz/corpus/image_check_fuzz")) {
    const std::string input = Contents(entry.path().string());
    Bytes memory(4032, 0);
    std::copy_n(input.begin(), std::min(input.size(), memory.size()), memory.begin());
    const bool general_coverage = input.size() > memory.size() && (input[memory.size()] & 1) != 0;
    ExpectTheEditorsVerdict(CloneFile(entry.path().filename().string() + ".RMX", memory), general_coverage);
  }
}

}  // namespace
}  // namespace zt::testing
