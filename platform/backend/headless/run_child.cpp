// Whole programs in a child process: the game ends itself with exit, so the
// child reports what it saw through a pipe from its exit handler.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend/headless/headless.h"

namespace headless {
namespace {

// Runs a body in a forked child and carries its log, last picture and counters back to the parent
// through a pipe. The child serialises them in an exit handler; the parent reads until the pipe
// closes, parses the bytes and then collects the exit status. ReportAtExit and ParseReport must
// handle the same fields in the same order, as the stream has no tags. This descriptor is set only
// in the child and stays -1 in the parent.
int g_reportFd = -1;

// The report is a plain sequence of little fields: 64-bit integers and
// length-prefixed strings.
class Writer {
public:
    // Native byte order is enough, since both ends are the same program. The text "exit" takes 12
    // bytes: 8 for its length, 4 for its characters.
    void Int(int64_t value) { Raw(&value, sizeof value); }
    void Text(const std::string& text) {
        Int(static_cast<int64_t>(text.size()));
        Raw(text.data(), text.size());
    }
    void Raw(const void* data, size_t size) {
        if (size == 0) return;
        const auto* bytes = static_cast<const char*>(data);
        buffer_.insert(buffer_.end(), bytes, bytes + size);
    }
    void SendTo(int fd) const {
        size_t sent = 0;
        while (sent < buffer_.size()) {
            // A pipe may accept only part of the data, so each pass resumes after the bytes
            // already sent.
            ssize_t n = write(fd, buffer_.data() + sent, buffer_.size() - sent);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

private:
    std::vector<char> buffer_;
};

class Reader {
public:
    explicit Reader(std::vector<char> data) : data_(std::move(data)) {}
    bool Int(int64_t* value) { return Raw(value, sizeof *value); }
    bool Text(std::string* text) {
        int64_t size = 0;
        // The sign is tested before the cast, which would turn a negative length into a huge one.
        // at_ never passes the end, so the subtraction cannot wrap.
        if (!Int(&size) || size < 0 || static_cast<size_t>(size) > data_.size() - at_) return false;
        text->assign(data_.data() + at_, static_cast<size_t>(size));
        at_ += static_cast<size_t>(size);
        return true;
    }
    bool Raw(void* out, size_t size) {
        if (size > data_.size() - at_) return false;
        if (size == 0) return true;  // an empty picture has no pixel storage
        std::memcpy(out, data_.data() + at_, size);
        at_ += size;
        return true;
    }

private:
    std::vector<char> data_;
    size_t at_ = 0;
};

void ReportAtExit() {
    if (g_reportFd < 0) return;
    Writer w;
    const auto& log = Log();
    w.Int(static_cast<int64_t>(log.size()));
    for (const Event& event : log) {
        w.Int(event.frame);
        w.Text(event.kind);
        w.Text(event.detail);
    }
    const Picture& picture = LastPresented();
    w.Int(picture.width);
    w.Int(picture.height);
    w.Raw(picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t));
    w.Int(PresentCount());
    w.Int(FrameNumber());
    w.SendTo(g_reportFd);
    close(g_reportFd);
    g_reportFd = -1;
}

std::vector<char> ReadAll(int fd) {
    std::vector<char> data;
    char buffer[65536];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    return data;
}

// A report cut short keeps what was read before the cut: if it ends inside the third event, two
// events remain and the other fields hold their defaults.
void ParseReport(std::vector<char> data, ChildResult* result) {
    Reader r(std::move(data));
    int64_t count = 0;
    if (!r.Int(&count)) return;
    for (int64_t i = 0; i < count; ++i) {
        int64_t frame = 0;
        Event event;
        if (!r.Int(&frame) || !r.Text(&event.kind) || !r.Text(&event.detail)) return;
        event.frame = static_cast<int>(frame);
        result->log.push_back(std::move(event));
    }
    int64_t width = 0, height = 0;
    if (!r.Int(&width) || !r.Int(&height) || width < 0 || height < 0) return;
    Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.resize(static_cast<size_t>(width * height));
    if (!r.Raw(picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t))) return;
    result->lastPresented = std::move(picture);
    int64_t presents = 0, frames = 0;
    if (r.Int(&presents)) result->presentCount = static_cast<int>(presents);
    if (r.Int(&frames)) result->frames = static_cast<int>(frames);
}

}  // namespace

// If the pipe or the fork fails, the result has exit code -1 and an empty log, without even the
// "exit" event.
ChildResult RunChild(const std::function<int()>& body) {
    ChildResult result;
    int fds[2];
    if (pipe(fds) != 0) return result;
    // Buffered output would otherwise be written twice, once by each side.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (pid == 0) {
        close(fds[0]);
        g_reportFd = fds[1];
        // Registered after the fork, so only the child reports. It runs whether body returns or
        // calls exit itself.
        std::atexit(ReportAtExit);
        std::exit(body());
    }
    // The parent's copy of the write end must go first, or ReadAll would never see the end of the
    // stream.
    close(fds[1]);
    // Read before waiting: a picture can exceed the pipe's capacity, and the child would block in
    // write while the parent waited for it to exit.
    ParseReport(ReadAll(fds[0]), &result);
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        // The status holds only 0 to 255; the signed cast turns 255 back into the -1 that was
        // passed to exit.
        result.exitCode = static_cast<signed char>(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
        result.exitCode = 128 + WTERMSIG(status);
    }
    result.log.push_back(Event{result.frames, "exit", std::to_string(result.exitCode)});
    return result;
}

}  // namespace headless
