/*
 * Mixes, loops, levels and saves waves held as one run of interleaved samples. Positions come from
 * SampleAt, which counts whole frames times channels, so an offset always falls on a frame's first
 * channel. Levelling comes after mixing and folding, since both change the peaks, and before
 * saving, which expects samples within full scale.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tenfold {

// Both waves need the same number of channels, as the samples are added one to one.
void Wave::Add(const Wave& other, double seconds, double gain) {
  const size_t start = SampleAt(seconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += static_cast<float>(other.samples[i] * gain);
}

void Wave::FoldIntoLoop(double seconds) {
  const size_t length = SampleAt(seconds);
  // The remainder lets a tail longer than the loop go round more than once: with a length of 10,
  // sample 23 lands on 3.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Wave::Normalise(double decibels) {
  constexpr double kMomentSeconds = 0.05;
  constexpr double kHighestPeak = 0.7;  // Leaves room for several sounds at once.
  const size_t moment = SampleAt(kMomentSeconds);
  double energy = 0, most_energy = 0, peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Keeps the energy of the last 50 milliseconds by adding the newest sample and taking off the
    // one that leaves.
    energy += std::pow(samples[i], 2) - (i >= moment ? std::pow(samples[i - moment], 2) : 0);
    most_energy = std::max(most_energy, energy);
    peak = std::max<double>(peak, std::abs(samples[i]));
  }
  // Also catches an empty wave, and keeps the divisions below from dividing by zero.
  if (peak == 0) throw std::runtime_error("the sound is silent");
  // The smaller gain wins. At -20 decibels with a loudest moment of 0.2 and a peak of 0.9, the
  // level asks for 0.1 / 0.2 = 0.5 and the peak allows 0.78, so 0.5 is used.
  const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(most_energy / moment), kHighestPeak / peak);
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Wave::Save(const std::filesystem::path& file) const {
  constexpr int kSampleBytes = 2, kHeaderBytes = 36, kFormatBytes = 16, kPlainSamples = 1;
  const auto little_endian = [](size_t number, int count) {
    std::string bytes;
    // Takes the low bytes first whatever the machine's own order. Negative samples come out in
    // two's complement.
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
  };
  std::string data;
  for (const float sample : samples) data += little_endian(std::lround(sample * INT16_MAX), kSampleBytes);

  std::ofstream out(file, std::ios::binary);
  out << "RIFF" << little_endian(kHeaderBytes + data.size(), 4) << "WAVEfmt " << little_endian(kFormatBytes, 4)
      << little_endian(kPlainSamples, 2) << little_endian(channels, 2) << little_endian(kSampleRate, 4)
      << little_endian(kSampleRate * channels * kSampleBytes, 4) << little_endian(channels * kSampleBytes, 2)
      << little_endian(8 * kSampleBytes, 2) << "data" << little_endian(data.size(), 4) << data;
  // A failed open or write leaves the stream in a failed state, so this one check covers both.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tenfold
