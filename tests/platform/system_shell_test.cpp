/*
 * These tests run small scripts in place of an interactive shell and check where the shell starts,
 * where the process is left afterwards and which program is chosen. The scripts leave their
 * findings in files of a temporary tree, which the tests read once Run has returned.
 */
#include "platform/system_shell.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "support/temp_tree.h"

namespace zt {
namespace {

using testing::TempTree;

// Makes an executable /bin/sh script in the tree and returns its path, ready to be passed to Run
// or put in an environment variable.
std::string Script(const TempTree& tree, const std::string& name, const std::string& body) {
  const std::string path = tree.Write(name, "#!/bin/sh\n" + body);
  chmod(path.c_str(), 0755);
  return path;
}

TEST(SystemShell, StartsInTheGivenDirectoryAndLeavesTheProcessWhereItEnded) {
  TempTree tree;
  tree.MakeDir("start");
  tree.MakeDir("end");
  // Changes directory and ends at once: the directory is learned at the very end.
  const std::string shell = Script(tree, "shell.sh",
                                   "pwd > \"" + tree.Path("seen") + "\"\necho \"$#\" >> \"" + tree.Path("seen") +
                                       "\"\ncd \"" + tree.Path("end") + "\"\nexit 3\n");
  SystemShell system_shell;
  // The script exits with 3, yet Run returns 0: the shell's own exit status is not an error of
  // Run.
  EXPECT_EQ(system_shell.Run(shell, tree.Path("start")), 0);
  // First the starting directory, then the script's argument count: the shell is given no
  // arguments.
  EXPECT_EQ(tree.Read("seen"), tree.Path("start") + "\n0\n");
  EXPECT_EQ(TempTree::Cwd(), tree.Path("end"));
}

TEST(SystemShell, StaysWhereItWasWhenTheFinalDirectoryIsGone) {
  TempTree tree;
  tree.MakeDir("gone");
  const std::string shell =
      Script(tree, "shell.sh", "cd \"" + tree.Path("gone") + "\"\nrmdir \"" + tree.Path("gone") + "\"\n");
  // Makes the root the current directory first, so that staying there can be told from moving.
  tree.Enter();
  SystemShell system_shell;
  EXPECT_EQ(system_shell.Run(shell, tree.Root()), 0);
  EXPECT_EQ(TempTree::Cwd(), tree.Root());
}

TEST(SystemShell, AMissingOrForbiddenInterpreterIsAnError) {
  TempTree tree;
  SystemShell system_shell;
  // A missing program gives 53, one without execute permission 70.
  EXPECT_EQ(system_shell.Run(tree.Path("no-such-shell"), tree.Root()), 53);
  tree.Write("plain", "not a program");  // no execute bit: refused even to root
  EXPECT_EQ(system_shell.Run(tree.Path("plain"), tree.Root()), 70);
}

TEST(SystemShell, WithoutAProgramTakesComspecThenShell) {
  TempTree tree;
  const std::string comspec = Script(tree, "comspec.sh", "echo comspec > \"" + tree.Path("ran") + "\"\n");
  const std::string shell = Script(tree, "shell.sh", "echo shell > \"" + tree.Path("ran") + "\"\n");
  const char* old_comspec = getenv("COMSPEC");
  const char* old_shell = getenv("SHELL");
  const std::string saved_comspec = old_comspec ? old_comspec : "";
  const std::string saved_shell = old_shell ? old_shell : "";
  setenv("COMSPEC", comspec.c_str(), 1);
  setenv("SHELL", shell.c_str(), 1);
  SystemShell system_shell;
  EXPECT_EQ(system_shell.Run("", tree.Root()), 0);
  EXPECT_EQ(tree.Read("ran"), "comspec\n");
  // With COMSPEC gone the same empty program name falls through to SHELL.
  unsetenv("COMSPEC");
  EXPECT_EQ(system_shell.Run("", tree.Root()), 0);
  EXPECT_EQ(tree.Read("ran"), "shell\n");
  // No else is needed: COMSPEC was already unset above.
  if (old_comspec) setenv("COMSPEC", saved_comspec.c_str(), 1);
  if (old_shell)
    setenv("SHELL", saved_shell.c_str(), 1);
  else
    unsetenv("SHELL");
}

}  // namespace
}  // namespace zt
