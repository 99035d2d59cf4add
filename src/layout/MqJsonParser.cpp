#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "layout/MqJson.h"
#include "layout/MqJsonArena.h"
#include "layout/MqJsonNode.h"

namespace mq {

namespace {

const char* s_error = nullptr;

// Exponents past this give 0 or infinity anyway; the cap keeps the sum exact.
constexpr std::int64_t kExponentCap = 100000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* skipSpace(const char* text) {
    while (static_cast<unsigned char>(*text) >= 1 && static_cast<unsigned char>(*text) <= 32)
        ++text;
    return text;
}

// The bytes a \u escape takes: four, or fewer where the text ends.
int hexWindow(const char* text) {
    int length = 0;
    while (length < 4 && text[length])
        ++length;
    return length;
}

// Compares byte by byte, so it never reads past the text's terminating zero.
bool startsWith(const char* text, const char* literal) {
    while (*literal)
        if (*text++ != *literal++)
            return false;
    return true;
}

// 10 to the power k, exactly as std::pow gives it, for the exponents numbers
// in documents usually have.
constexpr int kPowerTableLimit = 64;

float powerOfTen(std::int64_t k) {
    static const auto table = [] {
        std::array<float, 2 * kPowerTableLimit + 1> powers{};
        for (int i = -kPowerTableLimit; i <= kPowerTableLimit; ++i)
            powers[static_cast<std::size_t>(i + kPowerTableLimit)] =
                std::pow(10.0f, static_cast<float>(i));
        return powers;
    }();
    if (k < -kPowerTableLimit || k > kPowerTableLimit)
        return std::pow(10.0f, static_cast<float>(k));
    return table[static_cast<std::size_t>(k + kPowerTableLimit)];
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Four plain hex digits are read directly; anything else (fewer digits, a sign,
// a "0x", space) goes through scanf's own "%4x" rules.
unsigned readHex(const char* text, int length) {
    if (length == 4) {
        const int d0 = hexDigit(text[0]);
        const int d1 = hexDigit(text[1]);
        const int d2 = hexDigit(text[2]);
        const int d3 = hexDigit(text[3]);
        if ((d0 | d1 | d2 | d3) >= 0)
            return static_cast<unsigned>(d0 << 12 | d1 << 8 | d2 << 4 | d3);
    }
    char digits[5] = {};
    std::memcpy(digits, text, static_cast<std::size_t>(length));
    unsigned value = 0;
    if (std::sscanf(digits, "%4x", &value) != 1)
        return 0;
    return value;
}

char* writeUtf8(char* out, unsigned code) {
    static const unsigned kLeadMark[5] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};
    const int length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    for (int i = length - 1; i > 0; --i) {
        out[i] = static_cast<char>(((code | 0x80) & 0xBF) & 0xFF);
        code >>= 6;
    }
    out[0] = static_cast<char>((code | kLeadMark[length]) & 0xFF);
    return out + length;
}

// The end of a string's content: its closing quote, or the end of the text.
// Escapes are stepped over exactly as they are decoded, so the decoder never
// passes this point. `escaped` tells whether there was any.
const char* stringEnd(const char* text, bool& escaped) {
    escaped = false;
    while (*text && *text != '"') {
        if (*text++ != '\\')
            continue;
        escaped = true;
        if (!*text)
            break;
        if (*text++ == 'u')
            text += hexWindow(text);
    }
    return text;
}

// Decodes one \u escape (the text after "u"), with the low half of a surrogate
// pair when one follows; invalid code points write nothing.
char* decodeUnicodeEscape(const char*& text, char* out) {
    int length = hexWindow(text);
    unsigned code = readHex(text, length);
    text += length;
    if ((code >= 0xDC00 && code <= 0xDFFF) || code == 0)
        return out;
    if (code >= 0xD800 && code <= 0xDBFF) {
        if (text[0] != '\\' || text[1] != 'u')
            return out;
        text += 2;
        length = hexWindow(text);
        const unsigned low = readHex(text, length);
        text += length;
        if (low < 0xDC00 || low > 0xDFFF)
            return out;
        code = 0x10000 + (((code & 0x3FF) << 10) | (low & 0x3FF));
    }
    return writeUtf8(out, code);
}

char* decodeString(const char* text, const char* end, char* out) {
    while (text < end) {
        if (*text != '\\') {
            *out++ = *text++;
            continue;
        }
        if (++text == end)
            break;
        const char escaped = *text++;
        switch (escaped) {
            case 'b':
                *out++ = '\b';
                break;
            case 'f':
                *out++ = '\f';
                break;
            case 'n':
                *out++ = '\n';
                break;
            case 'r':
                *out++ = '\r';
                break;
            case 't':
                *out++ = '\t';
                break;
            case 'u':
                out = decodeUnicodeEscape(text, out);
                break;
            default:
                *out++ = escaped;
                break;
        }
    }
    return out;
}

// Recursive descent; every parse returns the text after what it read, or null
// on failure (with s_error set, except when an allocation failed). Everything
// lives in the document's arena, so a failure frees it all with the root.
class Parser {
  public:
    explicit Parser(JsonArena& arena) : arena_(arena) {}

    const char* parseValue(Json* item, const char* text) {
        switch (*text) {
            case 'n':
                if (startsWith(text, "null")) {
                    item->type = Json_NULL;
                    return text + 4;
                }
                break;
            case 'f':
                if (startsWith(text, "false")) {
                    item->type = Json_False;
                    return text + 5;
                }
                break;
            case 't':
                if (startsWith(text, "true")) {
                    item->type = Json_True;
                    item->intValue = 1;
                    return text + 4;
                }
                break;
            case '"':
                return parseString(item, text);
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                return parseNumber(item, text);
            case '[':
                return parseArray(item, text);
            case '{':
                return parseObject(item, text);
            default:
                break;
        }
        return fail(text);
    }

  private:
    static const char* fail(const char* at) {
        s_error = at;
        return nullptr;
    }

    static const char* parseNumber(Json* item, const char* text) {
        float n = 0;
        float sign = 1;
        std::int64_t scale = 0;
        std::int64_t exponent = 0;
        std::int64_t exponentSign = 1;
        if (*text == '-') {
            sign = -1;
            ++text;
        }
        if (*text == '0')
            ++text;
        while (isDigit(*text))
            n = n * 10.0f + static_cast<float>(*text++ - '0');
        if (*text == '.' && isDigit(text[1])) {
            ++text;
            do {
                n = n * 10.0f + static_cast<float>(*text++ - '0');
                --scale;
            } while (isDigit(*text));
        }
        if (*text == 'e' || *text == 'E') {
            ++text;
            if (*text == '+') {
                ++text;
            } else if (*text == '-') {
                exponentSign = -1;
                ++text;
            }
            while (isDigit(*text)) {
                if (exponent < kExponentCap)
                    exponent = exponent * 10 + (*text - '0');
                ++text;
            }
        }
        const float power = powerOfTen(scale + exponentSign * exponent);
        item->floatValue = sign * n * power;
        item->intValue = Json_truncate(item->floatValue);
        item->type = Json_Number;
        return text;
    }

    const char* parseString(Json* item, const char* text) {
        if (*text != '"')
            return fail(text);
        const char* start = text + 1;
        bool escaped = false;
        const char* end = stringEnd(start, escaped);
        const std::size_t length = static_cast<std::size_t>(end - start);
        char* buffer = arena_.newText(length + 1);
        if (!buffer)
            return nullptr;
        if (escaped) {
            *decodeString(start, end, buffer) = '\0';
        } else {
            std::memcpy(buffer, start, length);
            buffer[length] = '\0';
        }
        item->stringValue = buffer;
        item->type = Json_String;
        return *end == '"' ? end + 1 : end;
    }

    const char* parseArray(Json* item, const char* text) {
        return parseContainer(item, text, Json_Array, ']', &Parser::parseElement);
    }

    const char* parseObject(Json* item, const char* text) {
        return parseContainer(item, text, Json_Object, '}', &Parser::parseMember);
    }

    // One array element with the space around it.
    const char* parseElement(Json* element, const char* text) {
        text = parseValue(element, skipSpace(text));
        return text ? skipSpace(text) : nullptr;
    }

    // An array or object: its elements, each read by `parseOne`, separated by commas
    // up to the closing bracket; nesting past the limit fails like malformed text.
    const char* parseContainer(Json* item, const char* text, int type, char closing,
                               const char* (Parser::*parseOne)(Json*, const char*)) {
        if (depth_ == Json_maxDepth)
            return fail(text);
        item->type = type;
        text = skipSpace(text + 1);
        if (*text == closing)
            return text + 1;
        ++depth_;
        Json* child = arena_.newNode();
        if (!child)
            return nullptr;
        item->firstChild = child;
        for (;;) {
            text = (this->*parseOne)(child, text);
            if (!text)
                return nullptr;
            if (*text != ',')
                break;
            ++text;
            if (!(child = appendSibling(child)))
                return nullptr;
        }
        if (*text != closing)
            return fail(text);
        --depth_;
        return text + 1;
    }

    // A key string, a colon and a value, all read into `member`.
    const char* parseMember(Json* member, const char* text) {
        text = parseString(member, skipSpace(text));
        if (!text)
            return nullptr;
        member->key = member->stringValue;
        member->stringValue = nullptr;
        text = skipSpace(text);
        if (*text != ':')
            return fail(text);
        text = parseValue(member, skipSpace(text + 1));
        return text ? skipSpace(text) : nullptr;
    }

    Json* appendSibling(Json* last) {
        Json* next = arena_.newNode();
        if (next) {
            last->nextSibling = next;
            next->prevSibling = last;
        }
        return next;
    }

    JsonArena& arena_;
    int depth_ = 0;
};

}  // namespace

Json* Json_create(const char* text) {
    s_error = nullptr;
    if (!text)
        return nullptr;
    JsonArena arena(std::strlen(text));
    Json* root = arena.newRoot();
    if (!root)
        return nullptr;
    Parser parser(arena);
    if (!parser.parseValue(root, skipSpace(text))) {
        Json_dispose(root);
        return nullptr;
    }
    return root;
}

const char* Json_getError() {
    return s_error;
}

}  // namespace mq
