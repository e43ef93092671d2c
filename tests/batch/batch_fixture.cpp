#include "batch/batch_fixture.h"

#include <fstream>
#include <iterator>

#include "clone/simulated_radio.h"

namespace zt::testing {

namespace {

MemoryMap BuiltInMap() {
  MemoryMap map;
  MemoryImage image;
  image.LoadMemoryMap(map);
  return map;
}

}  // namespace

Bytes MemoryOfCloneFile(const std::string& path) {
  Bytes memory(4032, 0);
  EXPECT_TRUE(CloneTextToRadioMemory(BatchFixture::Contents(path), BuiltInMap(), "2132", "0001", memory)) << path;
  return memory;
}

Bytes SampleRadioMemory() { return MemoryOfCloneFile(ZT5307_SOURCE_DIR "/tests/e2e/data/radio_memory.rmx"); }

void Poke(Bytes& memory, int address, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), memory.begin() + (address - 0xE000));
}

BatchFixture::BatchFixture() {
  invocation.default_image_path = ZT5307_SOURCE_DIR "/share/385VS#01.INI";
  invocation.plans_directory = ZT5307_SOURCE_DIR "/share/plans";
  test.platform.environment["XDG_STATE_HOME"] = tree.Path("state");  // backups of reads go here
}

std::string BatchFixture::CloneFile(const std::string& name, const Bytes& memory) const {
  return TextFile(name, RadioMemoryToCloneText(memory, BuiltInMap(), "2132", "0001"));
}

std::string BatchFixture::TextFile(const std::string& name, const std::string& text) const {
  const std::string path = tree.Path(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string BatchFixture::Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string BatchFixture::Out() {
  std::string text = out.str();
  out.str("");
  return text;
}

std::string BatchFixture::Err() {
  std::string text = err.str();
  err.str("");
  return text;
}

}  // namespace zt::testing
