#pragma once
// Ids of the single-document sample's resources.

#define IDR_MAINFRAME 128
#define ID_SAMPLE_RUN 32771
