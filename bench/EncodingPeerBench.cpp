// Shift_JIS (code page 932) to UTF-8 and back, against glibc's iconv with its CP932 converter,
// on one seeded text of 1 MiB of Shift_JIS that mixes kanji, hiragana, katakana (full and half
// width), digits, full-width signs and ASCII as business documents do. The text and its UTF-8
// form are made before any timing; an iconv row runs only when iconv's output on the whole text
// equals the library's.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "LumoNumberText.h"

#if defined(__has_include)
#if __has_include(<iconv.h>) && defined(__GLIBC__)
#include <iconv.h>
#define LUMOBENCH_HAVE_GLIBC_ICONV 1
#endif
#endif

namespace {

constexpr std::size_t kTextBytes = std::size_t{1} << 20;

// The UTF-8 text, about 1 MiB once in Shift_JIS: words drawn from business vocabulary, with
// amounts, dates and codes between them.
std::string MakeMixedUtf8() {
    const char* const kanji[] = {
        "金額", "合計",   "請求書", "消費税", "数量",   "単価",   "支払期日", "株式会社", "取引先",
        "売上", "振込先", "銀行",   "東京都", "大阪府", "担当者", "備考",     "納品",     "見積",
        "摘要", "小計",   "御中",   "様",     "年",     "月",     "日",       "円",       "件"};
    const char* const hiragana[] = {"の",     "を",     "に",       "は",         "ください",
                                    "します", "および", "について", "いたします", "より"};
    // Full-width katakana take two bytes each in code page 932 and half-width ones a single byte,
    // so the list exercises both lengths.
    const char* const katakana[] = {"サービス",   "システム",     "データ",     "コンサルティング",
                                    "ライセンス", "メンテナンス", "ｶﾌﾞｼｷｶﾞｲｼｬ", "ﾃﾞｰﾀ"};
    const char* const signs[] = {"、", "。", "（", "）", "：", "　", "￥", "・", "「", "」"};
    // The space is listed twice to double its chance, to 2 in 13.
    const char* const ascii[] = {" ",
                                 " ",
                                 "\n",
                                 "Invoice ",
                                 "No.",
                                 "ID:",
                                 "A-",
                                 "TEL ",
                                 "/",
                                 "-",
                                 ", ",
                                 "PDF",
                                 "e-mail: info@example.co.jp"};
    const char* const fullDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    // The standard fixes mt19937's output for a given seed, and the picks below use a plain
    // remainder instead of a library distribution, whose results may vary between implementations.
    // The text is thus the same on every run.
    std::mt19937 random(932);
    // The reference parameter keeps the array type, which lets sizeof yield the element count; a
    // list passed as a pointer would give a wrong one.
    auto pick = [&random](const auto& list) {
        return list[random() % (sizeof list / sizeof list[0])];
    };
    std::string text;
    std::size_t sjisBytes = 0;
    // The size is tested before a piece is added, so the last piece overshoots the limit. The
    // longest one has 26 bytes, well under the 64 held back, so the text stays below 1 MiB.
    while (sjisBytes < kTextBytes - 64) {
        std::string piece;
        switch (random() % 8) {
            case 0:
            case 1:
                piece = pick(kanji);
                break;
            case 2:
                piece = pick(hiragana);
                break;
            case 3:
                piece = pick(katakana);
                break;
            case 4:
                piece = pick(signs);
                break;
            case 5:
                piece = pick(ascii);
                break;
            case 6: {
                const unsigned long amount = random() % 100000000;
                piece = std::to_string(amount);
                // Inserts commas from the right, so the positions still to come do not shift:
                // 1234567 becomes 1234,567 and then 1,234,567.
                for (std::size_t at = piece.size(); at > 3; at -= 3) {
                    piece.insert(at - 3, ",");
                }
                break;
            }
            default:
                for (unsigned long digits = 1 + random() % 4; digits > 0; --digits) {
                    piece += pick(fullDigits);
                }
                break;
        }
        text += piece;
        // Counts the bytes in Shift_JIS, where a kanji takes two against three in UTF-8.
        // Converting only the new piece avoids converting the growing text again on each pass.
        sjisBytes += lumo::Utf8ToShiftJis(piece).text.size();
    }
    return text;
}

struct Texts {
    std::string utf8;
    std::string sjis;
    std::string problem;  // why the texts cannot be used; empty when they can
};

// Built once, on the first call, and shared by the rows from then on. Each row calls it ahead of
// its timing loop, so the building is never timed.
const Texts& MixedTexts() {
    static const Texts texts = [] {
        Texts made;
        made.utf8 = MakeMixedUtf8();
        const lumo::EncodeResult sjis = lumo::Utf8ToShiftJis(made.utf8);
        if (!sjis.ok()) {
            made.problem = "the text does not convert to Shift_JIS";
            return made;
        }
        made.sjis = sjis.text;
        std::string back;
        // The round trip must be exact because each form serves both as the input of one direction
        // and as the expected output of the other.
        if (lumo::AppendShiftJisAsUtf8(made.sjis, back) != 0 || back != made.utf8) {
            made.problem = "the text does not convert back to the same UTF-8";
        }
        return made;
    }();
    return texts;
}

void ShiftJisToUtf8Lumo(benchmark::State& state) {
    const Texts& texts = MixedTexts();
    if (!texts.problem.empty()) {
        state.SkipWithError(texts.problem.c_str());
        return;
    }
    // Kept outside the loop so that its storage is reused from pass to pass. It must be cleared
    // each time, as the conversion appends.
    std::string out;
    for (auto _ : state) {
        out.clear();
        lumo::AppendShiftJisAsUtf8(texts.sjis, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(texts.sjis.size()));
}

void Utf8ToShiftJisLumo(benchmark::State& state) {
    const Texts& texts = MixedTexts();
    if (!texts.problem.empty()) {
        state.SkipWithError(texts.problem.c_str());
        return;
    }
    std::string out;
    for (auto _ : state) {
        out.clear();
        lumo::AppendUtf8AsShiftJis(texts.utf8, out);
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts input bytes, here those of the UTF-8 form. The opposite direction counts
    // Shift_JIS bytes, so the two rates rest on different sizes of the same text.
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(texts.utf8.size()));
}

#if defined(LUMOBENCH_HAVE_GLIBC_ICONV)
// One iconv conversion of a whole text into a buffer made once, as a caller of iconv would.
class IconvPeer {
public:
    // iconv_open takes the target encoding first and the source second, and the parameters follow
    // that order.
    IconvPeer(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~IconvPeer() {
        if (ok()) {
            iconv_close(cd_);
        }
    }
    // The object owns its descriptor; a copy would close it a second time.
    IconvPeer(const IconvPeer&) = delete;
    IconvPeer& operator=(const IconvPeer&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The converted size, or -1 when iconv fails.
    long long Convert(const std::string& in, std::vector<char>& out) {
        // A call with null buffers returns the descriptor to its initial state, so each conversion
        // starts afresh whatever the one before left behind.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // iconv's parameter is not const, though it only reads the input. It advances the pointers
        // and counts it is given, so they are set up anew on each call.
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        // iconv also returns -1 when the output buffer is full, so a buffer that is too small is
        // reported as a failure and not as a short result.
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            return -1;
        }
        return static_cast<long long>(outPtr - out.data());
    }

private:
    iconv_t cd_;
};

// Tests the texts, then the converter, then the whole output against the expected one, and times
// only after all three pass.
void IconvRow(benchmark::State& state, const char* to, const char* from, const std::string& in,
              const std::string& expected) {
    const Texts& texts = MixedTexts();
    if (!texts.problem.empty()) {
        state.SkipWithError(texts.problem.c_str());
        return;
    }
    IconvPeer peer(to, from);
    if (!peer.ok()) {
        state.SkipWithError("iconv has no CP932 converter (gconv modules missing)");
        return;
    }
    // Three output bytes per input byte cover the largest growth: a half-width katakana is one
    // byte in code page 932 and three in UTF-8.
    std::vector<char> out(3 * in.size() + 16);
    const long long size = peer.Convert(in, out);
    // The sign is tested first, because -1 cast to size_t would ask for an enormous string.
    if (size < 0 || std::string(out.data(), static_cast<std::size_t>(size)) != expected) {
        state.SkipWithError("iconv's output differs from the library's on the text");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(peer.Convert(in, out));
        // Makes the compiler treat the bytes written to the buffer as used, so the writes are
        // kept.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(in.size()));
}

void ShiftJisToUtf8Iconv(benchmark::State& state) {
    const Texts& texts = MixedTexts();
    IconvRow(state, "UTF-8", "CP932", texts.sjis, texts.utf8);
}

void Utf8ToShiftJisIconv(benchmark::State& state) {
    const Texts& texts = MixedTexts();
    IconvRow(state, "CP932", "UTF-8", texts.utf8, texts.sjis);
}
#else
// Defined under the same names as the real rows, so the registrations below need no condition and
// the row appears as skipped with this reason.
void ShiftJisToUtf8Iconv(benchmark::State& state) {
    state.SkipWithError("no glibc iconv on this platform");
}

void Utf8ToShiftJisIconv(benchmark::State& state) {
    state.SkipWithError("no glibc iconv on this platform");
}
#endif

}  // namespace

BENCHMARK(ShiftJisToUtf8Lumo)->Name("Encoding/ShiftJisToUtf8/LumoNumber");
BENCHMARK(ShiftJisToUtf8Iconv)->Name("Encoding/ShiftJisToUtf8/iconv");
BENCHMARK(Utf8ToShiftJisLumo)->Name("Encoding/Utf8ToShiftJis/LumoNumber");
BENCHMARK(Utf8ToShiftJisIconv)->Name("Encoding/Utf8ToShiftJis/iconv");
