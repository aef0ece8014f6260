import { Link } from 'react-router-dom';
import { RECIPES } from './recipes';

export default function RecipeList() {
  return (
    <section>
      <h1 className="text-2xl font-bold">Recipes we cook</h1>
      <ul className="mt-3 space-y-1">
        {RECIPES.map((recipe) => (
          <li key={recipe.slug}>
            <Link to={`/recipes/${recipe.slug}`} className="text-basil-600 underline">{recipe.title}</Link>
          </li>
        ))}
      </ul>
    </section>
  );
}
