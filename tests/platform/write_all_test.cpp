#include "platform/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zt {
namespace {

struct Pipe {
  Pipe() {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
      read_end = ends[0];
      write_end = ends[1];
    }
  }
  ~Pipe() {
    if (read_end >= 0) close(read_end);
    if (write_end >= 0) close(write_end);
  }
  std::string Drain() const {
    std::string got;
    char chunk[4096];
    for (ssize_t n; (n = read(read_end, chunk, sizeof chunk)) > 0;) got.append(chunk, static_cast<std::size_t>(n));
    return got;
  }
  int read_end = -1;
  int write_end = -1;
};

TEST(WriteAll, AFullDescriptorEndsTheWriteUnlessTheWaitMakesRoom) {
  Pipe pipe;
  ASSERT_GE(pipe.write_end, 0);
  const std::string bytes(1 << 20, 'x');  // more than a pipe holds

  EXPECT_EQ(WriteAll(pipe.write_end, bytes), EAGAIN);
  EXPECT_FALSE(pipe.Drain().empty());

  std::string received;
  int waits = 0;
  EXPECT_EQ(WriteAll(pipe.write_end, bytes.data(), bytes.size(),
                     [&] {
                       ++waits;
                       received += pipe.Drain();
                       return true;
                     }),
            0);
  received += pipe.Drain();
  EXPECT_GT(waits, 0);
  EXPECT_EQ(received, bytes);

  EXPECT_EQ(WriteAll(pipe.write_end, bytes.data(), bytes.size(), [] { return false; }), EAGAIN);
}

TEST(WriteAll, AFailedWriteGivesItsErrno) {
  Pipe pipe;
  ASSERT_GE(pipe.read_end, 0);
  close(pipe.read_end);
  pipe.read_end = -1;
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  EXPECT_EQ(WriteAll(pipe.write_end, "x"), EPIPE);
  sigaction(SIGPIPE, &previous, nullptr);
  EXPECT_EQ(WriteAll(-1, "x"), EBADF);
  EXPECT_EQ(WriteAll(-1, ""), 0);  // nothing to write is no write
}

}  // namespace
}  // namespace zt
