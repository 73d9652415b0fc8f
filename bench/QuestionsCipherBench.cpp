// The table cipher's decrypt of a 64-byte answer (the work of every question draw),
// against libmcrypt's rijndael-256 doing the same in the same run.
#include <benchmark/benchmark.h>
#include <mcrypt.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MedianRatioReporter.h"
#include "questions/AES.h"
#include "questions/Base64.h"
#include "questions/CipherSettings.h"
#include "questions/Utf8.h"

namespace {

// 64 bytes of UTF-8: two cipher blocks, no padding.
const std::string answer = "Thành phố Hồ Chí Minh, Hà Nội, Đà Nẵng và Huế!";  // 62 bytes

// The shipped keys, read once.
const questions::AES& Shipped() {
  static const questions::AES cipher(
      questions::CipherSettings::LoadFile(std::filesystem::path(TRITHUC_ASSETS_DIR) / "settings.json"));
  return cipher;
}

std::string Cipher() {
  std::string text = answer;
  text.resize(64, '.');
  return Shipped().encrypt(text);
}

void BM_Decrypt64_Ours(benchmark::State& state) {
  const std::string cipher = Cipher();
  for (auto _ : state) benchmark::DoNotOptimize(Shipped().decrypt(cipher));
}
BENCHMARK(BM_Decrypt64_Ours)->Unit(benchmark::kNanosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The same steps with libmcrypt for the block cipher: Base64 decode, key set-up for the
// call, CBC decrypt, UTF-8 decode. The module stays open across calls (in its favour).
void BM_Decrypt64_Libmcrypt(benchmark::State& state) {
  const std::string cipher = Cipher();
  std::string key = Shipped().Settings().AES_KEY;
  std::string iv = Shipped().Settings().AES_IV;
  MCRYPT module = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
  if (module == MCRYPT_FAILED) {
    state.SkipWithError("libmcrypt has no rijndael-256");
    return;
  }
  for (auto _ : state) {
    questions::Bytes data = questions::Base64::Decode(cipher);
    mcrypt_generic_init(module, key.data(), 32, iv.data());
    mdecrypt_generic(module, data.data(), static_cast<int>(data.size()));
    mcrypt_generic_deinit(module);
    benchmark::DoNotOptimize(
        questions::Utf8::Decode(std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
  }
  mcrypt_module_close(module);
}
BENCHMARK(BM_Decrypt64_Libmcrypt)->Unit(benchmark::kNanosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// As above, with a cipher object made for each call as ours is.
void BM_Decrypt64_LibmcryptOpenPerCall(benchmark::State& state) {
  const std::string cipher = Cipher();
  std::string key = Shipped().Settings().AES_KEY;
  std::string iv = Shipped().Settings().AES_IV;
  for (auto _ : state) {
    questions::Bytes data = questions::Base64::Decode(cipher);
    MCRYPT module = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    mcrypt_generic_init(module, key.data(), 32, iv.data());
    mdecrypt_generic(module, data.data(), static_cast<int>(data.size()));
    mcrypt_generic_deinit(module);
    mcrypt_module_close(module);
    benchmark::DoNotOptimize(
        questions::Utf8::Decode(std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
  }
}
BENCHMARK(BM_Decrypt64_LibmcryptOpenPerCall)->Unit(benchmark::kNanosecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_Encrypt64_Ours(benchmark::State& state) {
  std::string text = answer;
  text.resize(64, '.');
  for (auto _ : state) benchmark::DoNotOptimize(Shipped().encrypt(text));
}
BENCHMARK(BM_Encrypt64_Ours)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  bench_support::MedianRatioReporter reporter({
      {"BM_Decrypt64_Ours", "BM_Decrypt64_Libmcrypt", "at most 1.0"},
      {"BM_Decrypt64_Ours", "BM_Decrypt64_LibmcryptOpenPerCall", "at most 1.0"},
  });
  return bench_support::RunWithReporter(argc, argv, reporter);
}
