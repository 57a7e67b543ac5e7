// The shared test harness lives in this folder.
