#pragma once

#include <filesystem>
#include <vector>

namespace tenfold {

inline constexpr int kSampleRate = 44100;

// Sound in memory, with its channels interleaved and full scale at 1.
struct Wave {
  int channels = 1;
  std::vector<float> samples;

  size_t SampleAt(double seconds) const { return static_cast<size_t>(seconds * kSampleRate) * channels; }

  // Mixes another wave in, growing as needed.
  void Add(const Wave& other, double seconds, double gain);
  // Cuts to a length and lets what rang on beyond it sound at the start, so that the loop has no seam.
  void FoldIntoLoop(double seconds);
  // Brings the loudest moment to a level in decibels of full scale, or as near as the peaks allow.
  void Normalise(double decibels);
  // As a 16-bit WAV file.
  void Save(const std::filesystem::path& file) const;
};

}  // namespace tenfold
