#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace vernoa {

// Writes JSON text onto the end of a string: no document tree, no allocation per value. The text
// is the one nlohmann-json's dump() gives for the same values: numbers in its forms (a real
// number keeps ".0" when it is whole, 1e+16 from sixteen digits on), control characters, quotes
// and backslashes escaped, other characters as they are, and with an indent the same line breaks
// and spaces as dump(indent). A text that is not valid UTF-8 is refused, as dump() refuses it.
// The writer gathers small pieces and appends them in one go: the text of a value is whole in
// the string once the value that holds everything is closed.
class JsonWriter {
public:
    // Compact with indent 0, else one member a line, indent spaces a level.
    explicit JsonWriter(std::string& text, int indent = 0) : text_(text), indent_(indent) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { Open('{', false); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('[', true); }
    void EndArray() { Close(']'); }
    // The name of the next member of the object open: one of the program's own names, plain
    // ASCII, written as it is.
    void Key(std::string_view name);

    void Int(long long v);
    void Double(double v);
    void Bool(bool v);
    void String(std::string_view v);

private:
    struct Level {
        bool array = false;
        bool empty = true;
    };
    static constexpr size_t kMaxDepth = 32;
    static constexpr size_t kPending = 4096;

    void Open(char bracket, bool array);
    void Close(char bracket);
    // The comma and line break before an array element or a member name.
    void NextItem();
    void BeforeValue();
    // Hands the pending text over once the outermost value is complete.
    void AfterValue();
    void LineBreak();
    void Escaped(std::string_view v);
    void Escape(unsigned char c);
    void Flush();

    void Put(char c) {
        if (used_ == kPending) {
            Flush();
        }
        pending_[used_++] = c;
    }
    void Put(std::string_view s) {
        if (s.size() > kPending - used_) {
            Flush();
            if (s.size() > kPending) {
                text_ += s;
                return;
            }
        }
        std::memcpy(pending_.data() + used_, s.data(), s.size());
        used_ += s.size();
    }

    std::string& text_;
    const int indent_;
    std::array<Level, kMaxDepth> levels_{};
    size_t depth_ = 0;
    std::array<char, kPending> pending_;
    size_t used_ = 0;
};

// The writers of one member each, for a class that writes an object's members by name.
class JsonMembers {
protected:
    explicit JsonMembers(JsonWriter& w) : w_(w) {}

    void Text(const char* key, std::string_view v) {
        w_.Key(key);
        w_.String(v);
    }
    void Whole(const char* key, long long v) {
        w_.Key(key);
        w_.Int(v);
    }
    void Real(const char* key, double v) {
        w_.Key(key);
        w_.Double(v);
    }
    void Flag(const char* key, bool v) {
        w_.Key(key);
        w_.Bool(v);
    }

    JsonWriter& w_;
};

}  // namespace vernoa
