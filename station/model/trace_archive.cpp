/*
 * Compresses a plain trace into a gzip file beside it, and runs that work on a worker thread.
 * CompressTrace writes into a ".part" file, syncs and closes it, checks that the source has not
 * grown, renames the part into place and only then removes the source. Any failure removes the
 * part and leaves the source untouched. TraceCompressor shares stop_, done_ and outcome_ with its
 * thread; done_ is set only after outcome_ is stored.
 */
#include "station/model/trace_archive.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <vector>

namespace ostrel {

namespace {

constexpr size_t kReadChunk = 256 * 1024;
constexpr size_t kWriteChunk = 64 * 1024;

// All of `size` bytes through `write`; false with errno set on a failure.
bool WriteAll(int fd, const char* data, qint64 size, const WriteCall& write) {
  // Short writes are continued and EINTR is retried; a zero-byte write becomes EIO so the loop
  // cannot spin forever.
  while (size > 0) {
    const qint64 n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

// The first name beside `source` no file has: "test.csv.gz", "test.csv.2.gz" ...
QString FreeTarget(const QString& source) {
  QString target = source + QStringLiteral(".gz");
  // A leftover ".part" also counts as taken. Example: with test.csv.gz present the target becomes
  // test.csv.2.gz, then .3.gz if that exists too.
  for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral(".part")); ++n) {
    target = source + QLatin1Char('.') + QString::number(n) + QStringLiteral(".gz");
  }
  return target;
}

// Closes a file descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

WriteOutcome CompressTrace(const QString& source, const WriteCall& write, const std::atomic<bool>* stop) {
  Fd in{::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) return {errno};
  const QString target = FreeTarget(source);
  const QByteArray part = QFile::encodeName(target + QStringLiteral(".part"));
  Fd out{::open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
  if (out.fd < 0) return {errno};

  z_stream z{};
  // Window bits 15 + 16: a gzip header and trailer around the deflate data.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    ::unlink(part.constData());
    return {ENOMEM};
  }
  std::vector<char> inBuf(kReadChunk);
  std::vector<char> outBuf(kWriteChunk);
  qint64 read = 0;
  int failure = 0;
  bool finished = false;
  while (!finished && failure == 0) {
    // Stop is checked once per read chunk, so cancelling takes effect within one 256 KiB read.
    if (stop != nullptr && stop->load()) {
      failure = ECANCELED;
      break;
    }
    const ssize_t n = ::read(in.fd, inBuf.data(), inBuf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    read += n;
    z.next_in = reinterpret_cast<Bytef*>(inBuf.data());
    z.avail_in = static_cast<uInt>(n);
    // A zero-byte read is end of file, and Z_FINISH makes deflate write the gzip trailer.
    const int flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
    // A completely filled output buffer means deflate may still hold output, so it is called again
    // with the same flush mode.
    do {
      z.next_out = reinterpret_cast<Bytef*>(outBuf.data());
      z.avail_out = static_cast<uInt>(outBuf.size());
      const int r = deflate(&z, flush);
      if (r == Z_STREAM_ERROR) {
        failure = EIO;
        break;
      }
      const auto produced = static_cast<qint64>(outBuf.size() - z.avail_out);
      if (!WriteAll(out.fd, outBuf.data(), produced, write)) {
        // The write call may fail without setting errno; EIO then stands in for the failure.
        failure = errno != 0 ? errno : EIO;
        break;
      }
      if (r == Z_STREAM_END) finished = true;
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  // The data is synced before the rename, so the final name never points at unwritten data.
  if (failure == 0 && ::fsync(out.fd) != 0) failure = errno;
  const int closed = ::close(out.fd);
  // Reset so the Fd destructor does not close the descriptor a second time.
  out.fd = -1;
  if (failure == 0 && closed != 0) failure = errno;
  // The plain file goes only when its compressed copy is whole and in place,
  // and only when it has not grown meanwhile.
  struct stat st {};
  // A size that differs from the bytes compressed means lines were appended meanwhile: EAGAIN, and
  // the source is kept.
  if (failure == 0 && (::fstat(in.fd, &st) != 0 || st.st_size != read)) failure = EAGAIN;
  if (failure == 0 && ::rename(part.constData(), QFile::encodeName(target).constData()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(part.constData());
    return {failure};
  }
  ::unlink(QFile::encodeName(source).constData());
  return {};
}

TraceCompressor::~TraceCompressor() {
  // Setting stop_ ends the thread at its next chunk with ECANCELED, which leaves the source plain.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

bool TraceCompressor::Start(const QString& source, WriteCall write) {
  // A finished thread stays joinable until its outcome is taken, so Start also refuses then.
  if (Busy()) return false;
  stop_ = false;
  done_ = false;
  source_ = source;
  thread_ = std::thread([this, source, write = std::move(write)] {
    outcome_ = CompressTrace(source, write, &stop_);
    done_ = true;
  });
  return true;
}

std::optional<WriteOutcome> TraceCompressor::TakeOutcome() {
  // Checking done_ first means the join below never blocks the caller.
  if (!thread_.joinable() || !done_) return std::nullopt;
  return Wait();
}

std::optional<WriteOutcome> TraceCompressor::Wait() {
  if (!thread_.joinable()) return std::nullopt;
  thread_.join();
  source_.clear();
  return outcome_;
}

}  // namespace ostrel
