/** Import paths of the image files that Next.js turns into `StaticImageData` objects. */
export const IMAGE_IMPORT = /\.(png|jpe?g|gif|webp|avif|svg|ico|bmp)$/i;

/** A cheap look at the text: does any import name an image file? */
export function mentionsImageImport(code: string): boolean {
  return /\.(png|jpe?g|gif|webp|avif|svg|ico|bmp)['"]/i.test(code);
}
