/**
 * Sources above this size are copied without running the codemods: parsing and printing take
 * seconds per megabyte and several hundred megabytes of memory, and files that big are
 * generated data rather than components with routes to convert.
 */
export const LARGEST_TRANSFORMED_BYTES = 512 * 1024;
