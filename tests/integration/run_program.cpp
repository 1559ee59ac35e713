/*
 * Runs a built program with an argument list and no shell, and collects its exit code, standard
 * output and standard error. On Windows this goes through QProcess. Elsewhere it goes through
 * posix_spawn with two pipes, which Drain reads until both close before waitpid collects the
 * child. In both, "NAME=value" entries are laid over this process's environment, and standard
 * input is the null device. StartProgram, which exists outside Windows only, discards all output
 * and leaves the wait to its caller. RunCli runs the program at ORVELIN_CLI.
 */
#include "run_program.h"

#ifdef _WIN32

// On Windows through Qt's process class: it quotes the arguments by the rules Windows programs
// read them with and reads both pipes without blocking on either.
#include <QProcess>

#include "base/path_text.h"

namespace orv::integration {

ProgramOutput RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env) {
    ProgramOutput result;
    // Starts from the whole system environment, so an entry of env replaces a variable of the same
    // name and adds any other. Each entry is split at its first '=', so "A=b=c" sets A to "b=c".
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const std::string& entry : env) {
        const std::size_t eq = entry.find('=');
        environment.insert(QString::fromStdString(entry.substr(0, eq)), QString::fromStdString(entry.substr(eq + 1)));
    }
    QStringList arguments;
    for (const std::string& a : args) arguments << QString::fromStdString(a);
    QProcess process;
    process.setProcessEnvironment(environment);
    // A child that reads its input sees end of file at once instead of waiting for input that
    // never comes.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(PathToUtf8(program)), arguments);
    // Waits without a time limit. On failure only err gets a message; exitCode keeps its default
    // of -1.
    if (!process.waitForStarted(-1)) {
        result.err = "cannot start " + PathToUtf8(program);
        return result;
    }
    // QProcess buffers both channels while the child runs, so each is read whole once it has
    // finished.
    process.waitForFinished(-1);
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    // A crash or kill is not NormalExit and gives -1, the value the header documents for a process
    // that ended abnormally.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

ProgramOutput RunCli(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    return RunProgram(PathFromUtf8(ORVELIN_CLI), args, env);
}

}  // namespace orv::integration

#else

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

// The current process's environment, walked by Environment to build the child's.
extern char** environ;

namespace orv::integration {

namespace {

// Reads both pipes until both are closed, so that a program that fills one of them while we
// wait on the other never blocks.
void Drain(int outFd, int errFd, std::string& out, std::string& err) {
    // Slot 0 is standard output and slot 1 standard error; sinks uses the same index, so bytes
    // read from fds[i] go to sinks[i].
    std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&out, &err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        // Waits with no time limit. Any poll failure ends the loop with whatever had been read so
        // far.
        if (poll(fds.data(), fds.size(), -1) < 0) break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A slot whose fd is already -1 has been closed; a slot with revents of 0 had nothing
            // happen on it this round.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            // Reads at most 64 KiB per wakeup; a pipe with more pending wakes poll again on the
            // next pass.
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            // A count of 0 means the child closed its end, and a negative count is a read error;
            // both retire the slot. Setting fd to -1 makes poll ignore it, and open reaching 0
            // ends the loop.
            close(fds[i].fd);
            fds[i].fd = -1;
            --open;
        }
    }
}

// This process's environment with the entries of `changes` put in place of those of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    // The name is the text before the first '='; an entry without '=' counts as a name on its own.
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const bool changed = std::any_of(changes.begin(), changes.end(),
                                         [&](const std::string& c) { return nameOf(c) == nameOf(entry); });
        if (!changed) env.push_back(entry);
    }
    env.insert(env.end(), changes.begin(), changes.end());
    return env;
}

// Starts `program` with `args` in this environment changed by `env`; its process ID, or -1.
pid_t Spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env, const posix_spawn_file_actions_t& actions) {
    // posix_spawn takes mutable char* arrays, so the path and the arguments are copied here and
    // stay alive until the call returns. argv[0] is the program path.
    std::string path = program.string();
    std::vector<std::string> owned(args);
    std::vector<char*> argv{path.data()};
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = Environment(env);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn, not posix_spawnp, so the path is used as given with no PATH search. Any nonzero
    // error number becomes -1.
    return posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

}  // namespace

ProgramOutput RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env) {
    ProgramOutput result;
    // In each pair, [0] is the read end and [1] the write end.
    int outPipe[2], errPipe[2];
    // If no pipe can be made, the result carries exitCode -1 and an empty err, with no message.
    if (pipe(outPipe) != 0) return result;
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, input comes from /dev/null, the write ends become descriptors 1 and 2, and the
    // read ends are closed.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);

    const pid_t pid = Spawn(program, args, env, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends now. Otherwise it would keep the pipes open itself, and
    // Drain would never see end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (pid < 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        result.err = "cannot start " + program.string();
        return result;
    }
    // Drain runs before waitpid because a child that fills a pipe's buffer blocks until someone
    // reads it. Waiting first could then hang both processes.
    Drain(outPipe[0], errPipe[0], result.out, result.err);
    int status = 0;
    pid_t waited = 0;
    // Retries the wait when a signal interrupts it, so a stray signal does not lose the exit
    // status.
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // If the wait fails for any other reason, the output read so far is returned with exitCode -1.
    if (waited != pid) return result;
    // A normal exit gives the child's status, so exit(3) gives 3. A child ended by a signal gives
    // -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// All three standard streams go to /dev/null, so nothing needs draining. The caller must waitpid
// the returned id, which is -1 when the spawn failed.
int StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& env) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const pid_t pid = Spawn(program, args, env, actions);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

ProgramOutput RunCli(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    // On this side the macro's text is passed directly to the path constructor.
    return RunProgram(ORVELIN_CLI, args, env);
}

}  // namespace orv::integration

#endif
