// os.execute(command) as Lua's own, but with the command's shell in a process group of its own,
// so that what it starts, in the background too, can be ended with the run when the run ends
// before its script does (the time limit, a fault, a signal).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "play/scenario.h"

extern char** environ;

namespace koreal {
namespace {

constexpr const char* kShell = "/bin/sh";

int OsExecute(lua_State* L) {
  const char* command = luaL_optstring(L, 1, nullptr);
  if (command == nullptr) {
    lua_pushboolean(L, access(kShell, X_OK) == 0);  // whether there is a shell
    return 1;
  }
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);  // a group of the shell's own process id
  char* const argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                        const_cast<char*>(command), nullptr};
  pid_t child = 0;
  const int failed = posix_spawn(&child, kShell, nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (failed != 0) {
    errno = failed;
    return luaL_execresult(L, -1);
  }
  Scenario::Of(L).NoteChildGroup(child);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return luaL_execresult(L, -1);
  }
  errno = 0;  // the result reads errno for a status that is not a wait status
  return luaL_execresult(L, status);
}

}  // namespace

void RegisterProcesses(lua_State* L) {
  lua_getglobal(L, "os");
  lua_pushcfunction(L, OsExecute);
  lua_setfield(L, -2, "execute");
  lua_pop(L, 1);
}

}  // namespace koreal
