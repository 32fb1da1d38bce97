#include "tools/calc/Batch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/CaseFile.h"
#include "core/Utf8.h"
#include "tools/calc/CalcReport.h"
#include "tools/calc/JsonWriter.h"

namespace vernoa {

namespace {

// A block is cut at this many lines or input bytes, whichever comes first.
constexpr size_t kBlockLines = 128;
constexpr size_t kBlockBytes = 1u << 20;
// Blocks under way per worker: one computed, one waiting.
constexpr size_t kBlocksPerWorker = 2;
constexpr size_t kReadBytes = 1u << 20;

struct LineSpan {
    size_t begin = 0;
    size_t end = 0;
    bool tooLong = false;
};

// Lines of the input with the results of a worker.
struct Block {
    std::string input;
    std::vector<LineSpan> lines;
    size_t firstLine = 0;  // the number of its first line, from 1
    std::string output;
    int bad = 0;
    bool done = false;
    std::exception_ptr failure;  // what stopped its worker

    void Clear(size_t first) {
        input.clear();
        lines.clear();
        firstLine = first;
        output.clear();
        bad = 0;
        done = false;
        failure = nullptr;
    }
};

// Reads lines from a stream a large read at a time, into blocks.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}

    // Adds the next line, without its line break, to the block; false at the end of the input.
    bool Next(Block& b) {
        for (size_t searched = pos_;;) {
            const size_t nl = buffer_.find('\n', searched);
            if (nl != std::string::npos) {
                Add(b, nl);
                pos_ = nl + 1;
                return true;
            }
            if (buffer_.size() - pos_ > kMaxBatchLineBytes) {
                SkipLine();
                b.lines.push_back({b.input.size(), b.input.size(), true});
                return true;
            }
            searched = buffer_.size() - pos_;
            if (!Fill()) {
                return LastLine(b);
            }
            searched += pos_;
        }
    }

private:
    void Add(Block& b, size_t end) {
        const size_t begin = b.input.size();
        if (end - pos_ > kMaxBatchLineBytes) {
            b.lines.push_back({begin, begin, true});
            return;
        }
        b.input.append(buffer_, pos_, end - pos_);
        b.lines.push_back({begin, b.input.size(), false});
    }

    // A last line without a line break.
    bool LastLine(Block& b) {
        if (pos_ == buffer_.size()) {
            return false;
        }
        Add(b, buffer_.size());
        pos_ = buffer_.size();
        return true;
    }

    // Drops what was read of the line and reads on past its line break.
    void SkipLine() {
        for (;;) {
            buffer_.clear();
            pos_ = 0;
            if (!Fill()) {
                return;
            }
            if (const size_t nl = buffer_.find('\n'); nl != std::string::npos) {
                pos_ = nl + 1;
                return;
            }
        }
    }

    // Moves the unread rest to the front and reads more after it; false when nothing more came.
    bool Fill() {
        buffer_.erase(0, pos_);
        pos_ = 0;
        const size_t kept = buffer_.size();
        buffer_.resize(kept + kReadBytes);
        in_.read(buffer_.data() + kept, static_cast<std::streamsize>(kReadBytes));
        buffer_.resize(kept + static_cast<size_t>(in_.gcount()));
        if (in_.bad()) {
            throw std::runtime_error("the batch input cannot be read");
        }
        return buffer_.size() > kept;
    }

    std::istream& in_;
    std::string buffer_;
    size_t pos_ = 0;  // the start of the unread rest
};

std::string TooLongMessage() {
    return "the line is longer than " + std::to_string(kMaxBatchLineBytes) +
           " bytes; a case file is far shorter";
}

// {"line": N, "error": "..."} in the place of a bad line's results.
void WriteError(Block& b, size_t number, const std::string& message) {
    JsonWriter w(b.output);
    w.BeginObject();
    w.Key("line");
    w.Int(static_cast<long long>(number));
    w.Key("error");
    w.String(message);
    w.EndObject();
    ++b.bad;
}

// The worker threads and the blocks handed to them.
class Pipeline {
public:
    Pipeline(unsigned workers, const WorkingRates& rates, const Date& today,
             const ReportSections& sections)
        : rates_(rates), today_(today), sections_(sections), parts_(sections.Parts()) {
        try {
            for (unsigned i = 0; i < workers; ++i) {
                threads_.emplace_back([this] { Work(); });
            }
        } catch (...) {
            // A thread the system would not start: the ones started end before the refusal.
            Close();
            throw;
        }
    }

    ~Pipeline() { Close(); }

    void Hand(Block* b) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(b);
        }
        waiting_.notify_one();
    }

    void AwaitDone(const Block& b) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&b] { return b.done; });
    }

private:
    void Close() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        waiting_.notify_all();
        for (std::thread& t : threads_) {
            t.join();
        }
    }

    void Work() {
        for (;;) {
            Block* b = nullptr;
            {
                std::unique_lock lock(mutex_);
                waiting_.wait(lock, [this] { return closing_ || !queue_.empty(); });
                if (closing_) {
                    return;
                }
                b = queue_.front();
                queue_.pop_front();
            }
            try {
                Compute(*b);
            } catch (...) {
                b->failure = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                b->done = true;
            }
            finished_.notify_all();
        }
    }

    void Compute(Block& b) {
        for (size_t i = 0; i < b.lines.size(); ++i) {
            const LineSpan& line = b.lines[i];
            const std::string_view text(b.input.data() + line.begin, line.end - line.begin);
            ComputeLine(text, line.tooLong, b.firstLine + i, b);
            b.output += '\n';
        }
    }

    void ComputeLine(std::string_view text, bool tooLong, size_t number, Block& b) const {
        if (tooLong) {
            WriteError(b, number, TooLongMessage());
            return;
        }
        const size_t start = b.output.size();
        try {
            CaseFile file = ParseCaseFile(text);
            const Date day = file.today.value_or(today_);
            RefuseDatesFromToday(file.record, day);
            const CalcRun run = RunCalculation(std::move(file), rates_, day, parts_);
            JsonWriter w(b.output);
            WriteReportJson(w, run, sections_);
        } catch (const std::exception& e) {
            // Whatever goes wrong with one line, the batch goes on and the line keeps its place.
            b.output.resize(start);
            WriteError(b, number, Utf8Printable(e.what()));
        }
    }

    const WorkingRates& rates_;
    const Date today_;
    const ReportSections sections_;
    const CaseParts parts_;
    std::mutex mutex_;
    std::condition_variable waiting_;   // workers wait for blocks
    std::condition_variable finished_;  // the reading thread waits for a finished block
    std::deque<Block*> queue_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

// Fills a block from the input; false when the input has no more lines.
bool FillBlock(LineReader& reader, Block& b, size_t firstLine) {
    b.Clear(firstLine);
    while (b.lines.size() < kBlockLines && b.input.size() < kBlockBytes && reader.Next(b)) {
    }
    return !b.lines.empty();
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, const WorkingRates& rates, const Date& today,
             const ReportSections& sections, unsigned threads) {
    const unsigned workers =
        threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::unique_ptr<Block>> blocks;
    std::vector<Block*> free;
    for (size_t i = 0; i < workers * kBlocksPerWorker; ++i) {
        blocks.push_back(std::make_unique<Block>());
        free.push_back(blocks.back().get());
    }
    LineReader reader(in);
    Pipeline pipeline(workers, rates, today, sections);
    std::deque<Block*> underWay;  // in input order
    size_t nextLine = 1;
    bool inputLeft = true;
    int bad = 0;
    for (;;) {
        while (inputLeft && !free.empty()) {
            Block* b = free.back();
            inputLeft = FillBlock(reader, *b, nextLine);
            if (!inputLeft) {
                break;
            }
            free.pop_back();
            nextLine += b->lines.size();
            pipeline.Hand(b);
            underWay.push_back(b);
        }
        if (underWay.empty()) {
            return bad;
        }
        Block* first = underWay.front();
        pipeline.AwaitDone(*first);
        if (first->failure) {
            std::rethrow_exception(first->failure);
        }
        out.write(first->output.data(), static_cast<std::streamsize>(first->output.size()));
        if (!out) {
            throw std::runtime_error("the results cannot be written");
        }
        bad += first->bad;
        underWay.pop_front();
        free.push_back(first);
    }
}

}  // namespace vernoa
